/*
 * Builds the syntax tree of a script from small factory methods that end in MakeNode, which
 * enforces the node limit and stamps the position. The tree owns the nodes, and the links between
 * them are plain pointers that last as long as it does. Variables are the exception to one node
 * per use: they are looked up by name first, so a change to such a node shows at every use.
 */
#include "macro/script/ScriptTree.h"

#include "macro/script/ScriptLimit.h"
#include "macro/script/ScriptScanner.h"

namespace jarv {
namespace {

constexpr std::size_t MaxNodes = 2500;
constexpr int MaxVariables = 600;
constexpr std::size_t MaxName = 40;

/// Of the kinds that a warning can be about.
std::string_view TraceName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::FunctionName:
        return "Funtion";
    case NodeKind::Argument:
        return "Expression";
    case NodeKind::Argc:
        return "argc";
    case NodeKind::Argv:
        return "argv";
    default:
        return {};
    }
}

} // namespace

ScriptNode* ScriptTree::MakeNode(NodeKind kind, ScriptNode* left, ScriptNode* right)
{
    if (nodes_.size() == MaxNodes)
        throw ScriptLimit{"Macro is too big!"};

    // A deque keeps its elements in place when it grows at the end, so pointers to earlier nodes
    // stay valid.
    ScriptNode& node = nodes_.emplace_back();
    node.kind = kind;
    node.left = left;
    node.right = right;
    node.line = scanner_.Line();
    // Column includes the current token, so its length is taken off to get the start: 9 passed
    // with a token of 5 gives 4.
    node.column = scanner_.Column() - static_cast<int>(scanner_.Current().text.size());
    node.name = TraceName(kind);
    return &node;
}

ScriptNode* ScriptTree::AppendToList(ScriptNode* list, ScriptNode* item)
{
    // Points at the link to fill. For an empty list that is the parameter itself, so the item
    // comes back as the list.
    ScriptNode** end = &list;
    while (*end)
        end = &(*end)->right;
    *end = item;
    return list;
}

ScriptNode* ScriptTree::MakeNumber(ScriptInt value)
{
    ScriptNode* node = MakeNode(NodeKind::Number);
    node->value = value;
    return node;
}

ScriptNode* ScriptTree::MakeString(std::string_view token)
{
    // Drops one character at each end; in an unterminated string the last one is the line end.
    const std::string_view text = token.substr(1, token.size() - 2);
    ScriptNode* node = MakeNode(NodeKind::String);
    node->type = ValueType::Literal;
    node->SetText(std::string(text.substr(0, text.find('\0'))));
    return node;
}

ScriptNode* ScriptTree::MakeVariable(std::string_view name)
{
    if (const auto known = variables_.find(name); known != variables_.end())
        return known->second;
    ScriptNode* node = MakeNode(NodeKind::Variable);
    // Only the stored name is cut. The lookup uses the full one, so names that differ after 40
    // characters stay separate variables.
    node->name = name.substr(0, MaxName);
    // A count of 600 still passes. Uses of argc and argv raise it without a check, so they can
    // make the next new variable throw.
    if (++variableCount_ > MaxVariables)
        throw ScriptLimit{"Too many variables!"};
    // The key is a view, so the characters of the name must outlive the tree.
    return variables_[name] = node;
}

ScriptNode* ScriptTree::MakeArgc()
{
    ++variableCount_;
    return MakeNode(NodeKind::Argc);
}

ScriptNode* ScriptTree::MakeArgvConstant(ScriptInt index)
{
    ScriptNode* node = MakeArgvVariable(nullptr);
    node->argumentIndex = index;
    return node;
}

ScriptNode* ScriptTree::MakeArgvVariable(ScriptNode* index)
{
    ++variableCount_;
    ScriptNode* node = MakeNode(NodeKind::Argv, index);
    node->type = ValueType::Literal;
    return node;
}

ScriptNode* ScriptTree::MakeFunctionName(std::string_view name)
{
    ScriptNode* node = MakeNode(NodeKind::FunctionName);
    node->text = name.substr(0, MaxName);
    return node;
}

ScriptNode* ScriptTree::MakeCall(std::string_view name, ScriptNode* firstArgument)
{
    // The list node is made even without arguments, so a call takes at least three nodes.
    return MakeNode(NodeKind::Call, MakeFunctionName(name), MakeNode(NodeKind::ArgumentList, firstArgument));
}

ScriptNode* ScriptTree::MakeAssignment(ScriptNode* variable, ScriptInt assignOperator, ScriptNode* expression)
{
    ScriptNode* node = MakeNode(NodeKind::Assignment, variable, expression);
    node->assignOperator = static_cast<char>(assignOperator);
    return node;
}

ScriptNode* ScriptTree::MakeDeclaration(ValueType type, ScriptNode* variable, ScriptNode* initialValue)
{
    // Set on the shared node, so uses already in the tree take the type as well.
    variable->type = type;
    return MakeNode(NodeKind::Declaration, variable, initialValue);
}

ScriptNode* ScriptTree::MakeIf(ScriptNode* condition, ScriptNode* then, ScriptNode* otherwise)
{
    return MakeNode(NodeKind::If, condition, MakeNode(NodeKind::Branches, then, otherwise));
}

ScriptNode* ScriptTree::MakeForParts(ScriptNode* initialisation, ScriptNode* condition, ScriptNode* step)
{
    ScriptNode* node = MakeNode(NodeKind::ForParts, initialisation, condition);
    node->step = step;
    return node;
}

} // namespace jarv
