#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// Every number of a script. Arithmetic wraps.
using ScriptInt = std::int16_t;

constexpr ScriptInt Wrapped(int number)
{
    return static_cast<ScriptInt>(number);
}

/// The decimal number that a text starts with, after any blanks and a sign; 0 when there is none.
ScriptInt ScriptNumber(std::string_view text);

inline constexpr std::size_t MaxScriptText = 1024;

/// Each kind with what its left and right links hold.
enum class NodeKind {
    Program,      ///< Name, first statement item.
    Statement,    ///< An item of a list: statement or none, next item.
    FunctionName, ///< The name is its text.
    Call,         ///< Name, argument list.
    ArgumentList, ///< First argument item or none.
    Argument,     ///< An item of a list: expression, next item.
    Declaration,  ///< Variable, initial value or none.
    If,           ///< Condition, branches.
    Branches,     ///< Then, else; either may be none.
    While,        ///< Condition, body.
    For,          ///< Body, parts.
    ForParts,     ///< Initialisation, condition; and the step.
    Return,       ///< Condition or none.

    Number,
    String,
    Variable,
    Argc,
    Argv, ///< The variable that holds the index, or none when the index is a number.

    Assignment, ///< Variable, expression.
    PreIncrement,
    PreDecrement,
    PostIncrement,
    PostDecrement,

    Multiply,
    Divide,
    Remainder,
    Add,
    Subtract,
    BitOr,
    BitXor,
    BitAnd,

    Not,
    And,
    Or,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Equal,
    NotEqual,
};

enum class ValueType { Int, Char, StringVariable, Literal };

/// A node of a script's syntax tree. All uses of a variable share one node, which carries its value.
struct ScriptNode {
    NodeKind kind = NodeKind::Number;
    ValueType type = ValueType::Int;
    /// Of an argument of a call: the number that it evaluated to.
    ScriptInt value = 0;
    ScriptInt argumentIndex = 0;
    char assignOperator = '=';
    bool defined = false;

    ScriptNode* left = nullptr;
    ScriptNode* right = nullptr;
    ScriptNode* step = nullptr;

    int line = 0;
    int column = 0;
    /// What a warning calls the node.
    std::string name;

    /// As written or last stored; nothing in a variable that was never given one.
    std::optional<std::string> text;
    /// Of a literal that holds $-variables: their values as of its last evaluation.
    std::optional<std::string> expandedText;

    /// A string variable, a string literal or an element of argv.
    bool IsText() const { return type == ValueType::StringVariable || type == ValueType::Literal; }

    /// The value as a text, whatever its type: a number in decimal, a char as one character.
    std::string ValueText() const;
    std::string TextAsWritten() const { return text.value_or(""); }

    /// Keeps the first `MaxScriptText` characters.
    void SetText(std::string newText);
};

} // namespace jarv
