#include "transfer-server/SaveStore.h"

#include <cctype>
#include <random>

#include "engine/base/Files.h"

namespace Ombrisel2 {
namespace {

/// Without I, O, 0 and 1, which a player could mistake for each other.
constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t codeLength = 8;

std::string DrawCode() {
    std::random_device entropy("/dev/urandom");
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::string code;
    while (code.size() < codeLength) code += alphabet[letter(entropy)];
    return code;
}

}  // namespace

std::optional<std::string> SaveStore::Put(std::string_view bytes) {
    const std::scoped_lock lock(mutex);
    std::string code = DrawCode();
    for (std::error_code ignored; std::filesystem::exists(*FileOf(code), ignored);) code = DrawCode();
    if (!Files::WriteSafely(*FileOf(code), bytes)) return std::nullopt;
    return code;
}

std::optional<std::string> SaveStore::Get(std::string_view code) const {
    const std::scoped_lock lock(mutex);
    const auto file = FileOf(code);
    return file ? Files::Read(*file) : std::nullopt;
}

void SaveStore::Remove(std::string_view code) {
    const std::scoped_lock lock(mutex);
    std::error_code ignored;
    if (const auto file = FileOf(code)) std::filesystem::remove(*file, ignored);
}

std::optional<std::filesystem::path> SaveStore::FileOf(std::string_view code) const {
    std::string name;
    for (const unsigned char letter : code) name += static_cast<char>(std::toupper(letter));
    if (name.size() != codeLength || name.find_first_not_of(alphabet) != name.npos) return std::nullopt;
    return folder / (name + ".dat");
}

}  // namespace Ombrisel2
