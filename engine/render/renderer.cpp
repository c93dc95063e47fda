#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/assets.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/driver_warmup.h"
#include "engine/render/paint_ahead.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

struct RendererState {
    Ref<Renderer> Current;
};

/// A camera or a screen layer, at its place in the frame.
struct Step {
    int Order = 0;
    Ref<Camera> Viewer;
    Ref<ScreenLayer> Layer;
};

/// A camera with a backdrop that draws into the frame lays a whole picture over it.
bool ReplacesFrame(const Step& step)
{
    return step.Viewer && step.Viewer->Clear != Backdrop::Nothing && !step.Viewer->Target;
}

bool DrawsIntoFrame(const Step& step)
{
    return step.Layer || !step.Viewer->Target;
}

/// What the frame will show, in order. The steps that draw into it before the last one to cover it whole are left
/// out, since none of their pixels would be seen; a camera that draws into a render target stays, since its picture
/// is shown elsewhere.
std::vector<Step> StepsOfFrame()
{
    std::vector<Step> steps;
    AppState<Roster<Camera>>().ForEach([&](Camera& camera) { steps.push_back({camera.Order, camera, nullptr}); });
    AppState<Roster<ScreenLayer>>().ForEach([&](ScreenLayer& layer) {
        steps.push_back({layer.Order, nullptr, layer});
    });
    std::ranges::stable_sort(steps, {}, &Step::Order);

    const auto covers = [](const Step& step) {
        return ReplacesFrame(step) || (step.Layer && step.Layer->CoversScreen);
    };
    const auto lastCover = std::ranges::find_if(steps.rbegin(), steps.rend(), covers);
    if (lastCover != steps.rend()) {
        const auto coverer = std::prev(lastCover.base());
        steps.erase(std::remove_if(steps.begin(), coverer, DrawsIntoFrame), coverer);
    }
    return steps;
}

}  // namespace

/// The frame is put together in a texture, which outlasts the swap and so can be captured at any time.
class Renderer::Pipeline {
public:
    RenderStats DrawFrame(glm::ivec2 origin, glm::ivec2 size)
    {
        std::vector<Step> steps = StepsOfFrame();
        const std::vector<std::size_t> quadsBefore = LayOutLayers(steps);
        const bool isCovered = LeaveOutCovered(steps, quadsBefore);
        BeginFrame(steps, isCovered);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].Viewer) {
                DrawLayersUpTo(quadsBefore[i]);
                Guarded([&] { DrawCamera(*steps[i].Viewer); });
            }
        }
        DrawLayersUpTo(_layers.QuadCount());
        _layers.Clear();
        _layersDrawn = 0;
        // Not in the first frame, which has enough to prepare already.
        if (!std::exchange(_isFirstFrame, false)) {
            _warmup.Step(_gpu, _frame);
        }
        Present(origin, size);
        _meshes.EndFrame();
        return _gpu.EndFrame();
    }

    void DrawCamera(const Camera& camera)
    {
        const gl::Target target =
            camera.Target ? gl::Target{_gpu.Textures().Request(camera.Target).Name, camera.Target.Asset()->TargetSize}
                          : _frame;
        if (target.Size.x <= 0) {
            throw std::logic_error("A camera's target must be a render target");
        }
        _cameras.Draw(camera, target);
        _flats.Clear();
    }

    Bitmap Capture()
    {
        Bitmap picture(_frame.Size.x, _frame.Size.y);
        if (!picture.Pixels.empty()) {
            _gpu.DrawInto(_frame);
            glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
        }
        return picture;
    }

private:
    void BeginFrame(const std::vector<Step>& steps, bool isCovered)
    {
        if (const glm::ivec2 size = Screen::Resolution(); size != _frame.Size) {
            _frameTexture = gl::MakeTexture(size);
            _frame = {_frameTexture.Name(), size};
        }
        // Clearing a frame that the first step replaces would be a pass over every pixel for nothing.
        if (!isCovered && (steps.empty() || !ReplacesFrame(steps.front()))) {
            _gpu.DrawInto(_frame);
            ClearToBlack();
        }
    }

    /// Lays out every screen layer before anything is drawn, and paints the pictures that they show for the first
    /// time: a software rasteriser has to finish all that it was given before a picture can go into a texture that
    /// it reads, so a picture added between the cameras and the layers held the frame up by the cameras' whole
    /// drawing. Answers how many of the layers' quads come before each step.
    std::vector<std::size_t> LayOutLayers(const std::vector<Step>& steps)
    {
        std::vector<std::size_t> quadsBefore;
        for (const Step& step : steps) {
            quadsBefore.push_back(_layers.QuadCount());
            if (step.Layer) {
                Guarded([&] {
                    _layers.SetClip(std::nullopt);
                    step.Layer->Draw(_layers);
                });
            }
        }
        _gpu.Textures().PaintRequested();
        return quadsBefore;
    }

    /// Where a layer has laid out a quad that hides the whole screen, such as a fade at its height, leaves out the
    /// cameras before it that draw into the frame and the layers' quads before it. Only the layers know this once
    /// laid out, so unlike a whole layer that covers the screen it cannot be settled with the steps.
    bool LeaveOutCovered(std::vector<Step>& steps, const std::vector<std::size_t>& quadsBefore)
    {
        const std::optional<std::size_t> cover = _layers.LastCover();
        if (!cover) {
            return false;
        }
        for (std::size_t i = 0; i < steps.size() && quadsBefore[i] <= *cover; ++i) {
            if (steps[i].Viewer && DrawsIntoFrame(steps[i])) {
                steps[i].Viewer = nullptr;
            }
        }
        _layersDrawn = *cover;
        return true;
    }

    /// Layers that follow one another share their draw calls.
    void DrawLayersUpTo(std::size_t end)
    {
        if (end <= _layersDrawn) {
            return;
        }
        // Uploaded here rather than once laid out, since a camera may have moved pictures in the atlas meanwhile;
        // if none has, the upload before serves.
        constexpr float kDeepest = 1e6f;
        _layers.Upload();
        _gpu.SetScene(
            {.WorldToClip = glm::orthoLH_NO(0.0f, Screen::Width(), 0.0f, Screen::Height(), -kDeepest, kDeepest)});
        _gpu.DrawInto(_frame);
        glEnable(GL_BLEND);
        _layers.Draw(std::exchange(_layersDrawn, end), end, _frame);
    }

    void Present(glm::ivec2 origin, glm::ivec2 size)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ClearToBlack();
        glViewport(origin.x, origin.y, size.x, size.y);
        _gpu.ShowPicture(_frame.Color, size != _frame.Size);
    }

    static void ClearToBlack()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    gl::Gpu _gpu;
    MeshCache _meshes;
    gl::FlatBatch _flats{_gpu};
    /// The screen layers' quads, kept apart from those that cameras draw in the world.
    gl::FlatBatch _layers{_gpu};
    std::size_t _layersDrawn = 0;
    gl::CameraPass _cameras{_gpu, _flats, _meshes};
    gl::TextureObject _frameTexture;
    gl::Target _frame;
    gl::DriverWarmup _warmup;
    bool _isFirstFrame = true;
};

Renderer::Renderer()
{
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3) {
        throw std::runtime_error("The graphics driver does not offer OpenGL ES 3");
    }
    PaintAhead::TurnOn();
    _pipeline = std::make_unique<Pipeline>();
    AppState<RendererState>().Current = this;
}

Renderer::~Renderer() = default;

Renderer* Renderer::Current()
{
    return AppState<RendererState>().Current.Get();
}

RenderStats Renderer::DrawFrame(glm::ivec2 origin, std::optional<glm::ivec2> size)
{
    return _pipeline->DrawFrame(origin, size.value_or(Screen::Resolution()));
}

Bitmap Renderer::Capture()
{
    return _pipeline->Capture();
}

void Camera::RenderNow()
{
    if (Renderer* renderer = Renderer::Current(); renderer != nullptr && Target) {
        renderer->_pipeline->DrawCamera(*this);
    }
}

}  // namespace engine
