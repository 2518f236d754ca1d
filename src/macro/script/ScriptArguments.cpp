#include "macro/script/ScriptArguments.h"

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
    const int endOfValues = std::min(Count(), firstValue + MaxValues);
    int nextValue = firstValue;
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            result += format[i];
            continue;
        }
        ++i;
        if (nextValue < endOfValues)
            result += (*this)[nextValue++].ValueText();
    }
    return result.substr(0, MaxScriptText);
}

} // namespace jarv
