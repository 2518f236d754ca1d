#include "macro/script/ScriptArguments.h"

#include "macro/script/ScriptFormat.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int MaxValues = 6;

} // namespace

ScriptArguments::ScriptArguments(const ScriptNode& call)
{
    for (const ScriptNode* item = call.right->left; item; item = item->right)
        nodes_.push_back(item->left);
}

std::string ScriptArguments::Format(std::string_view format, int firstValue) const
{
    std::vector<std::string> values;
    for (int i = firstValue; i < std::min(Count(), firstValue + MaxValues); ++i)
        values.push_back((*this)[i].ValueText());
    return FormatScriptTexts(format, values);
}

} // namespace jarv
