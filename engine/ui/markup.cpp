/*
 * Splits marked-up text into runs that each carry their complete look. Each accepted tag changes
 * the list of open tags and starts a new run, to which the open tags are applied from the
 * outermost inwards, so an inner size replaces an outer one. Text that forms no accepted tag joins
 * the current run byte by byte, and empty runs are dropped at the end.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr int kLargestSize = 1000;

struct Tag {
    std::string_view Name;
    std::string_view Value;
};

/// False, with the run untouched, if the tag means nothing.
bool Apply(const Tag& tag, TextRun& run)
{
    if (tag.Name == "b" || tag.Name == "i") {
        (tag.Name == "b" ? run.IsBold : run.IsItalic) = true;
        return true;
    }
    if (tag.Name == "link") {
        run.Link = tag.Value;
        return true;
    }
    int size = 0;
    // The size stays 0 if the value does not start with a number or does not fit an int, and the
    // tag is then refused.
    std::from_chars(tag.Value.data(), tag.Value.data() + tag.Value.size(), size);
    if (tag.Name == "size" && size > 0) {
        run.Size = static_cast<float>(std::min(size, kLargestSize));
        return true;
    }
    return false;
}

/// Opens or closes the tag whose text, between its brackets, this is; false if it is none.
bool Follow(std::string_view text, std::vector<Tag>& open)
{
    if (text.starts_with('/')) {
        const auto innermost = std::ranges::find(open.rbegin(), open.rend(), text.substr(1), &Tag::Name);
        if (innermost == open.rend()) {
            return false;
        }
        // Turns the reverse iterator into a forward one to the same element. Only that tag goes:
        // closing b after opening b and then i leaves i open.
        open.erase(std::next(innermost).base());
        return true;
    }
    const std::size_t equals = text.find('=');
    Tag tag{text.substr(0, equals), equals == text.npos ? "" : text.substr(equals + 1)};
    if (tag.Value.size() >= 2 && tag.Value.starts_with('"') && tag.Value.ends_with('"')) {
        tag.Value = tag.Value.substr(1, tag.Value.size() - 2);
    }
    // Tried on a throwaway run first, so that only tags with a meaning get into the open list.
    if (TextRun trial; !Apply(tag, trial)) {
        return false;
    }
    open.push_back(tag);
    return true;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup)
{
    std::vector<TextRun> runs(1);
    std::vector<Tag> open;
    while (!markup.empty()) {
        const std::size_t end = markup.starts_with('<') ? markup.find('>') : markup.npos;
        if (end != markup.npos && Follow(markup.substr(1, end - 1), open)) {
            TextRun& run = runs.emplace_back();
            std::ranges::for_each(open, [&run](const Tag& tag) { Apply(tag, run); });
            markup.remove_prefix(end + 1);
        } else {
            runs.back().Text += markup.front();
            markup.remove_prefix(1);
        }
    }
    std::erase_if(runs, [](const TextRun& run) { return run.Text.empty(); });
    return runs;
}

}  // namespace engine
