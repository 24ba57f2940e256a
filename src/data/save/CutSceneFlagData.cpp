/*
 * Reads short script expressions and applies them to named integers. Parse strips the spaces,
 * splits the text at its operators and gives back name, operator and number; SetValueString then
 * writes through SetValue or AddValue, and CheckValueString compares. Both reach the flag through
 * Find, which creates a missing one at 0, so even a test adds the flag it asks for.
 */
#include "data/save/CutSceneFlagData.h"

#include <optional>
#include <span>
#include <vector>

#include "core/util/Find.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Ombrisel2 {
namespace {

// Longer operators stand before those they contain, since the first match wins: with > ahead of
// >=, a>=3 would be split into a and =3.
constexpr std::array<std::string_view, 3> assignments{"+=", "-=", "="};
constexpr std::array<std::string_view, 6> comparisons{">=", "<=", "==", "!=", "<", ">"};

struct Expression {
    std::string name;
    /// Empty when no operator follows a name.
    std::string_view operation;
    /// Only with an operator.
    std::optional<int> number;
};

/// The pieces between operators, without the empty ones.
std::vector<std::string> Operands(std::string_view text, std::span<const std::string_view> operators) {
    // One empty piece to start with gives the first characters somewhere to go. Each operator
    // opens a new piece, so hp+=5 becomes hp and 5.
    std::vector<std::string> operands(1);
    while (!text.empty()) {
        const auto* found = FindIf(operators, [&](std::string_view each) { return text.starts_with(each); });
        if (found)
            operands.emplace_back();
        else
            operands.back() += text.front();
        text.remove_prefix(found ? found->size() : 1);
    }
    std::erase(operands, "");
    return operands;
}

Expression Parse(std::string_view source, std::string_view suffix,
                 std::span<const std::string_view> operators) {
    const std::string text = ReplaceAll(source, " ", "");
    const std::vector<std::string> operands = Operands(text, operators);
    Expression expression{.name = (operands.empty() ? "" : operands[0]) + std::string(suffix)};

    // The search skips the first character, so in =1, where no name comes before it, the = is not
    // taken as an operator.
    const auto* found =
        FindIf(operators, [&](std::string_view each) { return text.find(each, 1) != text.npos; });
    if (!found) return expression;
    expression.operation = *found;
    if (operands.size() > 1) expression.number = ParseInt(operands[1]);
    if (!expression.number) Log::Error("No number in the flag expression \"{}\"", source);
    return expression;
}

bool Compare(int value, std::string_view operation, int number) {
    if (operation == ">=") return value >= number;
    if (operation == "<=") return value <= number;
    if (operation == "==") return value == number;
    if (operation == "!=") return value != number;
    // Reached with < or > only, as the caller checks for a number first, and that exists only
    // beside an operator.
    return operation == "<" ? value < number : value > number;
}

}  // namespace

const CutSceneFlagInfo* CutSceneFlagData::FindNull(std::string_view name) const {
    return FindBy(flag, &CutSceneFlagInfo::name, name);
}

CutSceneFlagInfo& CutSceneFlagData::Find(std::string_view name) {
    CutSceneFlagInfo* found = FindBy(flag, &CutSceneFlagInfo::name, name);
    return found ? *found : flag.emplace_back(CutSceneFlagInfo{.name = std::string(name)});
}

void CutSceneFlagData::AddValue(std::string_view name, int amount) {
    int& value = Find(name).value;
    value = SaturatingAdd(value, amount);
}

void CutSceneFlagData::SetValueString(std::string_view assignment, std::string_view suffix) {
    const auto [name, operation, number] = Parse(assignment, suffix, assignments);
    if (!number) return;
    // Subtracting adds the negated number, computed in 64 bits because the lowest int has no
    // positive counterpart.
    if (operation == "=")
        SetValue(name, *number);
    else
        AddValue(name, operation == "+=" ? *number : Saturate(-int64_t{*number}));
}

bool CutSceneFlagData::CheckValueString(std::string_view condition, std::string_view suffix) {
    const auto [name, operation, number] = Parse(condition, suffix, comparisons);
    const int value = Find(name).value;
    return number && Compare(value, operation, *number);
}

}  // namespace Ombrisel2
