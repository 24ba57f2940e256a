#include "data/save/SaveJson.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/save/SaveFields.h"

namespace Ombrisel2::SaveJson {
namespace {

using Json = nlohmann::json;
using std::chrono::sys_seconds;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
concept Sequence = std::ranges::range<T> && !std::same_as<T, std::string>;

template <class T>
concept Record = requires(T record) { SaveFields::Each(record, [](const auto&, auto&) {}); };

/// Writes straight to text, since a late save has tens of thousands of cells and a tree of them is slow.
class Writer {
public:
    Writer() { out.reserve(lateSaveSize); }

    std::string Text() && {
        out.resize(length);
        return std::move(out);
    }

    void Write(bool value) { Append(value ? "true" : "false"); }
    void Write(std::integral auto value) {
        const fmt::format_int digits(value);
        Append({digits.data(), digits.size()});
    }
    void Write(Enumeration auto value) { Write(static_cast<int>(value)); }
    void Write(float value) { Append(fmt::to_string(std::isfinite(value) ? value : 0.0f)); }
    void Write(sys_seconds time) { Write(time.time_since_epoch().count()); }
    void Write(const std::string& text) {
        Append(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : Append("null");
    }

    void Write(const Sequence auto& elements) {
        Append('[');
        for (const auto& element : elements) {
            Write(element);
            Append(',');
        }
        Close(']');
    }

    void Write(const Record auto& record) {
        Append('{');
        SaveFields::Each(record, [this](std::string_view name, const auto& field) {
            Append('"');
            Append(name);
            Append("\":");
            Write(field);
            Append(',');
        });
        Close('}');
    }

private:
    void Append(char c) { Append({&c, 1}); }
    void Append(std::string_view text) {
        if (length + text.size() > out.size()) out.resize(length + text.size() + growthStep);
        std::memcpy(out.data() + length, text.data(), text.size());
        length += text.size();
    }

    /// The bracket takes the place of the last comma.
    void Close(char bracket) {
        if (out[length - 1] == ',') --length;
        Append(bracket);
    }

    /// Reserved at the start: moving to fresh memory as it grows would cost more than the writing.
    static constexpr size_t lateSaveSize = 3 << 20;
    static constexpr size_t growthStep = 1 << 14;

    /// Grown ahead of the text, because the library's own append costs a call for each few bytes.
    std::string out;
    size_t length = 0;
};

/// Each `Read` is false when the JSON does not fit the field.
struct Reader {
    static bool Read(const Json& json, bool& field) {
        if (json.is_boolean()) field = json.get<bool>();
        return json.is_boolean();
    }

    template <std::integral T>
    static bool Read(const Json& json, T& field) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<int64_t>());
        if (fits) field = json.get<T>();
        return fits;
    }

    template <Enumeration T>
    static bool Read(const Json& json, T& field) {
        int number = 0;
        if (!Read(json, number)) return false;
        field = static_cast<T>(number);
        return true;
    }

    static bool Read(const Json& json, float& field) {
        if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max())
            return false;
        field = json.get<float>();
        return true;
    }

    /// Times only feed reports, so an absurd one is no fault; it is held to what a clock can subtract.
    static bool Read(const Json& json, sys_seconds& field) {
        int64_t seconds = 0;
        if (!Read(json, seconds)) return false;
        field = sys_seconds(std::chrono::seconds(std::clamp<int64_t>(seconds, 0, UINT32_MAX)));
        return true;
    }

    static bool Read(const Json& json, std::string& field) {
        if (json.is_string()) field = json.get<std::string>();
        return json.is_string() || json.is_null();
    }

    template <class T>
    static bool Read(const Json& json, std::optional<T>& field) {
        return json.is_null() || Read(json, field.emplace());
    }

    template <class T, size_t size>
    static bool Read(const Json& json, std::array<T, size>& elements) {
        if (!json.is_array() || json.size() != size) return false;
        for (size_t i = 0; i < size; ++i) {
            if (!Read(json[i], elements[i])) return false;
        }
        return true;
    }

    template <Sequence List>
    static bool Read(const Json& json, List& elements) {
        if (!json.is_array()) return false;
        elements.clear();
        for (const Json& each : json) {
            typename List::value_type element{};
            if (!Read(each, element)) return false;
            elements.push_back(std::move(element));
        }
        return true;
    }

    static bool Read(const Json& json, Record auto& record) {
        bool good = json.is_object();
        SaveFields::Each(record, [&](std::string_view name, auto& field) {
            if (const auto member = json.find(name); member != json.end())
                good = good && Read(*member, field);
        });
        return good;
    }
};

}  // namespace

std::string Write(const SaveData& save) {
    Writer writer;
    writer.Write(save);
    return std::move(writer).Text();
}

std::optional<SaveData> Read(std::string_view json) {
    // With no hash of its own, a text that brings none cannot pass as valid.
    SaveData save{.hash = {}};
    if (!Reader::Read(Json::parse(json, nullptr, /*allow_exceptions=*/false), save)) return std::nullopt;
    return save;
}

}  // namespace Ombrisel2::SaveJson
