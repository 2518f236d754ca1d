#pragma once

#include "macro/script/ScriptNode.h"

#include <deque>
#include <string_view>
#include <unordered_map>

namespace jarv {

class ScriptScanner;

/// Makes and owns the nodes of one script. Each is stamped with the place of the token scanned last.
/// Too many nodes or variables throw `ScriptLimit`.
class ScriptTree {
public:
    explicit ScriptTree(const ScriptScanner& scanner) : scanner_(scanner) {}

    ScriptNode* MakeNode(NodeKind kind, ScriptNode* left = nullptr, ScriptNode* right = nullptr);

    /// Links the item behind the last one of a list, which may be empty, and gives the list.
    static ScriptNode* AppendToList(ScriptNode* list, ScriptNode* item);

    ScriptNode* MakeNumber(ScriptInt value);
    /// From the text of the token, quotes included.
    ScriptNode* MakeString(std::string_view token);
    /// The one node of that name.
    ScriptNode* MakeVariable(std::string_view name);
    ScriptNode* MakeArgc();
    ScriptNode* MakeArgvConstant(ScriptInt index);
    ScriptNode* MakeArgvVariable(ScriptNode* index);

    ScriptNode* MakeFunctionName(std::string_view name);
    ScriptNode* MakeCall(std::string_view name, ScriptNode* firstArgument);
    ScriptNode* MakeAssignment(ScriptNode* variable, ScriptInt assignOperator, ScriptNode* expression);
    /// The variable has that type throughout the script, unless a later declaration gives it another.
    ScriptNode* MakeDeclaration(ValueType type, ScriptNode* variable, ScriptNode* initialValue = nullptr);
    ScriptNode* MakeIf(ScriptNode* condition, ScriptNode* then, ScriptNode* otherwise = nullptr);
    ScriptNode* MakeForParts(ScriptNode* initialisation, ScriptNode* condition, ScriptNode* step);

private:
    const ScriptScanner& scanner_;
    std::deque<ScriptNode> nodes_;
    std::unordered_map<std::string_view, ScriptNode*> variables_;
    /// Every use of argc or argv takes the room of a variable too.
    int variableCount_ = 0;
};

} // namespace jarv
