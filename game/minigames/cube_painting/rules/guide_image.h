#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace game::cube_painting {

/// One colour's card in the row that shows the order of painting.
class GuideImage : public engine::Component {
public:
    /// Its frame's colour while its colour is due, and once it is past.
    engine::Color Active = engine::kWhite;
    engine::Color DeActiveColor = engine::kWhite;
    /// The swatch of paint, dimmed until its colour is due.
    engine::Ref<engine::Image> InnerImage;
    /// Inactive until the colour is painted.
    engine::Ref<engine::Node> CheckMarkNode;

    /// Finds its own frame.
    void OnInstaller();
    void Activate();
    void DeActive();
    /// Shows the check mark, which swells once.
    void CheckMark();

private:
    engine::Ref<engine::Image> _image;
};

/// The cards of the three colours, in the order of painting, and which of them is due.
class GuideImageManager : public engine::Component {
public:
    std::vector<engine::Ref<GuideImage>> GuideImages;

    void OnInstaller();
    /// The colour due has been painted: its card is ticked and, unless it was the last, the next one lights up.
    void Iterate();
    GuideImage& CurrentImage() const { return *GuideImages.at(_index); }
    int Index() const { return _index; }

private:
    int _index = 0;
};

}  // namespace game::cube_painting
