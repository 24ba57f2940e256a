/*
 * Picks a web address by the system's language and either opens it or extracts its words for
 * display. An address is taken as a page shipped with the game or as one elsewhere, by its form
 * alone. Shipped pages go through a small scanner that knows just enough markup for headings and
 * paragraphs; it is no general HTML parser.
 */
#include "data/global/Define.h"

#include <cctype>
#include <vector>

#include "data/global/GlobalData.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2::Define {
namespace {

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    // Escaping works byte by byte, so a space becomes %20. The byte is unsigned because `isalnum`
    // is undefined for negative values.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(c) || Contains(std::string_view("/.-_"), c);
        url += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

/// Whether an address names a page shipped with the game rather than one elsewhere.
bool IsShipped(std::string_view address) {
    // A colon marks a scheme, as in "https:", so a shipped page's name must not contain one.
    return !address.empty() && address.find(':') == address.npos;
}

/// The text of the elements of one kind in the markup, in order, their own tags dropped and the five
/// entities read.
std::vector<std::string> TextsOf(std::string_view html, std::string_view tag) {
    std::vector<std::string> texts;
    const std::string open = fmt::format("<{}", tag), close = fmt::format("</{}>", tag);
    for (size_t at = html.find(open); at != html.npos; at = html.find(open, at)) {
        // "<p" also begins "<pre".
        const char next = at + open.size() < html.size() ? html[at + open.size()] : '\0';
        if (next != '>' && next != ' ') {
            at += open.size();
            continue;
        }
        const size_t start = html.find('>', at);
        const size_t end = start == html.npos ? html.npos : html.find(close, start);
        // An element that is never closed ends the scan; the texts found before it are kept.
        if (end == html.npos) break;
        std::string text;
        bool inTag = false;
        // Only what stands outside angle brackets is kept: "a <b>bold</b> word" gives "a bold
        // word".
        for (const char c : html.substr(start + 1, end - start - 1)) {
            if (c == '<' || c == '>')
                inTag = c == '<';
            else if (!inTag)
                text += c == '\n' ? ' ' : c;
        }
        // The ampersand has to come last: "&amp;lt;" then ends as the literal "&lt;", where an
        // earlier turn would make it "<".
        for (const auto& [entity, plain] :
             {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}) {
            for (size_t found = text.find(entity); found != text.npos; found = text.find(entity, found + 1))
                text.replace(found, std::string_view(entity).size(), plain);
        }
        texts.push_back(std::move(text));
        at = end + close.size();
    }
    return texts;
}

}  // namespace

// The reference points into the live settings, so the root must exist and the string lasts no
// longer than they do.
const std::string& GetURL(URLType type) {
    const bool isJapanese = Engine::Get().platform.systemLanguage == SystemLanguage::Japanese;
    return (isJapanese ? Settings().URLjp : Settings().URLus)[type];
}

void OpenURL(URLType type) {
    const Platform& platform = Engine::Get().platform;
    const std::string& address = GetURL(type);
    if (address.empty()) return;

    if (!IsShipped(address))
        platform.openUrl(address);
    else if (const std::optional<std::filesystem::path> page = Resources::Find(address))
        platform.openUrl(FileUrl(*page));
    else
        Log::Error("Not found {}", address);
}

std::optional<std::string> PageText(URLType type) {
    const std::string& address = GetURL(type);
    if (!IsShipped(address)) return std::nullopt;
    const std::optional<std::string> html = Resources::Load(address);
    if (!html) {
        Log::Error("Not found {}", address);
        return std::nullopt;
    }
    std::string text;
    // One pass per tag puts the headings before all paragraphs, wherever they stand in the page.
    for (const char* tag : {"h1", "p"}) {
        for (const std::string& part : TextsOf(*html, tag)) text += (text.empty() ? "" : "\n\n") + part;
    }
    return text;
}

}  // namespace Ombrisel2::Define
