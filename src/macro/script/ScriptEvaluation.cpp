// The half of `ScriptInterpreter` that walks the tree. The limit on nodes bounds the depth of the recursion.

#include "macro/script/LibraryBuiltIns.h"
#include "macro/script/ScriptInterpreter.h"

#include <utility>

namespace jarv {
namespace {

using enum NodeKind;

constexpr ScriptInt DividedByZero = -1;

/// Arithmetic, bit operators and comparisons.
ScriptInt Combine(NodeKind operation, int a, int b)
{
    // clang-format off
    switch (operation) {
    case Multiply:       return Wrapped(a * b);
    case Divide:         return b ? Wrapped(a / b) : DividedByZero;
    case Remainder:      return b ? Wrapped(a % b) : DividedByZero;
    case Add:            return Wrapped(a + b);
    case Subtract:       return Wrapped(a - b);
    case BitOr:          return Wrapped(a | b);
    case BitXor:         return Wrapped(a ^ b);
    case BitAnd:         return Wrapped(a & b);
    case Less:           return a < b;
    case Greater:        return a > b;
    case LessOrEqual:    return a <= b;
    case GreaterOrEqual: return a >= b;
    case Equal:          return a == b;
    default:             return a != b;
    }
    // clang-format on
}

ScriptInt AssignNumber(ScriptNode& variable, char assignOperator, ScriptInt number)
{
    // clang-format off
    switch (assignOperator) {
    case '+': return variable.value = Combine(Add, variable.value, number);
    case '-': return variable.value = Combine(Subtract, variable.value, number);
    case '/': return variable.value = Combine(Divide, variable.value, number);
    case '%': return variable.value = Combine(Remainder, variable.value, number);
    default:  return variable.value = number;
    }
    // clang-format on
}

bool IsStringVariable(const ScriptNode& node)
{
    return node.type == ValueType::StringVariable;
}

bool IsConcatenation(const ScriptNode& node)
{
    return node.kind == Add && IsStringVariable(*node.left);
}

} // namespace

void ScriptInterpreter::Execute(ScriptNode* statement)
{
    if (!statement)
        return;

    switch (statement->kind) {
    case Statement:
        for (const ScriptNode* item = statement; item; item = item->right)
            Execute(item->left);
        break;
    case Declaration:
        ExecDeclaration(*statement);
        break;
    case If:
        Execute(EvalCondition(*statement->left) ? statement->right->left : statement->right->right);
        break;
    case While:
        ExecLoop(*statement->left, statement->right, nullptr);
        break;
    case For:
        Execute(statement->right->left);
        ExecLoop(*statement->right->right, statement->left, statement->right->step);
        break;
    case Return:
        if (statement->left)
            EvalCondition(*statement->left);
        Terminate();
    default:
        Evaluate(*statement);
    }
}

void ScriptInterpreter::ExecDeclaration(const ScriptNode& declaration)
{
    ScriptNode& variable = *declaration.left;
    if (std::exchange(variable.defined, true))
        Warning(variable, "Variable already defined");

    if (!declaration.right)
        return;
    if (IsStringVariable(variable))
        variable.SetText(EvaluateWithText(*declaration.right).text);
    else
        variable.value = Evaluate(*declaration.right);
}

void ScriptInterpreter::ExecLoop(const ScriptNode& condition, ScriptNode* body, ScriptNode* step)
{
    while (EvalCondition(condition)) {
        Execute(body);
        OnLoopPass();
        Execute(step);
    }
}

bool ScriptInterpreter::EvalCondition(const ScriptNode& condition)
{
    switch (condition.kind) {
    case Not:
        return !EvalCondition(*condition.left);
    case And:
        return EvalCondition(*condition.left) && EvalCondition(*condition.right);
    case Or:
        return EvalCondition(*condition.left) || EvalCondition(*condition.right);
    default:
        return EvalOperator(condition) != 0;
    }
}

ScriptInt ScriptInterpreter::Evaluate(ScriptNode& expression)
{
    switch (expression.kind) {
    case Number:
    case Variable:
        return expression.value;
    case String:
        Expand(expression);
        return 0;
    case Argc:
        expression.SetText(std::to_string(argv_.size()));
        return static_cast<ScriptInt>(argv_.size());
    case Argv:
        return EvalArgv(expression);
    case Call:
        return EvalCall(expression);
    case PreIncrement:
        return AssignNumber(*expression.left, '+', 1);
    case PreDecrement:
        return AssignNumber(*expression.left, '-', 1);
    case PostIncrement:
        return std::exchange(expression.left->value, Wrapped(expression.left->value + 1));
    case PostDecrement:
        return std::exchange(expression.left->value, Wrapped(expression.left->value - 1));
    case Assignment:
        if (IsStringVariable(*expression.left))
            return EvalAssignment(expression).number;
        return AssignNumber(*expression.left, expression.assignOperator, Evaluate(*expression.right));
    default:
        return IsConcatenation(expression) ? 0 : EvalOperator(expression);
    }
}

ScriptInterpreter::Value ScriptInterpreter::EvaluateWithText(ScriptNode& expression)
{
    if (expression.kind == Assignment)
        return EvalAssignment(expression);
    if (IsConcatenation(expression))
        return {0, expression.left->TextAsWritten() + expression.right->TextAsWritten()};

    const ScriptInt number = Evaluate(expression);
    return {number, expression.expandedText.value_or(expression.TextAsWritten())};
}

/// The text of the right side passes through, so that assignments can be chained.
ScriptInterpreter::Value ScriptInterpreter::EvalAssignment(const ScriptNode& assignment)
{
    ScriptNode& variable = *assignment.left;
    Value value = EvaluateWithText(*assignment.right);
    if (!IsStringVariable(variable))
        value.number = AssignNumber(variable, assignment.assignOperator, value.number);
    else if (assignment.assignOperator == '=')
        variable.SetText(value.text);
    else if (assignment.assignOperator == '+')
        variable.SetText(variable.TextAsWritten() + value.text);
    else
        value.number = 0;
    return value;
}

ScriptInt ScriptInterpreter::EvalOperator(const ScriptNode& operation)
{
    const ScriptInt left = Evaluate(*operation.left);
    return Combine(operation.kind, left, Evaluate(*operation.right));
}

ScriptInt ScriptInterpreter::EvalArgv(ScriptNode& element)
{
    const int index = element.left ? Evaluate(*element.left) : element.argumentIndex;
    const bool given = index >= 0 && index < std::ssize(argv_);
    element.SetText(given ? argv_[static_cast<std::size_t>(index)] : "Bad argument");
    Expand(element);
    return ScriptNumber(*element.text);
}

ScriptInt ScriptInterpreter::EvalCall(const ScriptNode& call)
{
    if (const LibraryBuiltIn builtIn = FindLibraryBuiltIn(*call.left->text))
        return builtIn(EvalArguments(call));
    return CallFunction(call);
}

ScriptArguments ScriptInterpreter::EvalArguments(const ScriptNode& call)
{
    ScriptArguments arguments(call);
    for (int i = 0; i < arguments.Count(); ++i)
        arguments[i].value = Evaluate(arguments[i]);
    return arguments;
}

void ScriptInterpreter::Expand(ScriptNode& literal)
{
    if (literal.text->find('$') != std::string::npos)
        literal.expandedText = ExpandVariables(*literal.text).substr(0, MaxScriptText);
}

} // namespace jarv
