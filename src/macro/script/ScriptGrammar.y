/* The grammar of macro scripts. The build turns it into ScriptGrammar.cpp and ScriptGrammar.h. */

%require "3.6"
%expect 0
%define api.pure full
%define api.prefix {script}
%define api.token.prefix {TOKEN_}
%define api.value.type {jarv::GrammarValue}
%param {jarv::ScriptCompiler& compiler}
%parse-param {jarv::ScriptTree& tree}

%code requires {
#include "macro/script/ScriptNode.h"

namespace jarv {

class ScriptCompiler;
class ScriptTree;

/// What a token or a rule stands for.
struct GrammarValue {
    std::string_view text;
    ScriptInt number = 0;
    NodeKind kind = NodeKind::Number;
    ScriptNode* node = nullptr;
};

} // namespace jarv
}

%code {
#include "macro/script/ScriptCompiler.h"

// The stack has its whole room from the start, so a `ScriptLimit` that flies through leaks nothing.
#define YYINITDEPTH 10000
#define YYMAXDEPTH YYINITDEPTH

using enum jarv::NodeKind;
using jarv::ValueType;

static int scriptlex(jarv::GrammarValue* value, jarv::ScriptCompiler& compiler)
{
    const jarv::ScriptToken& token = compiler.NextToken();
    *value = {token.text, token.value};
    return token.code;
}

static void scripterror(jarv::ScriptCompiler& compiler, jarv::ScriptTree&, std::string_view message)
{
    compiler.ReportParseError(message == "memory exhausted" ? "parser stack overflow" : "parse error");
}
}

%token INT CHAR CARRAY VOID RETURN ARGC ARGV FOR IF WHILE
%token INC_OP DEC_OP LT_OP GT_OP LE_OP GE_OP EQ_OP NE_OP
%token <text> NAME STRING
%token <number> NUMBER ONE_CHAR ASSIGN_OP

%precedence ASSIGN_OP
%left PLUS_OP MINUS_OP
%left MUL_OP DIV_OP MOD_OP
%right OR_BITS XOR_BITS AND_BITS
%left OR_OP
%left AND_OP
%precedence UNARY
%precedence LOWER_THAN_ELSE
%precedence ELSE

%type <node> statements statement if_statement declaration return_code conditional expression
%type <node> function_call argument_list variable number string
%type <kind> logic_op

%%

program
    : INT NAME '(' VOID ')' statements  { compiler.SetProgram(tree.MakeNode(Program, tree.MakeFunctionName($2), $6)); }
    | INT NAME '(' ')' statements       { compiler.SetProgram(tree.MakeNode(Program, tree.MakeFunctionName($2), $5)); }
    ;

statements
    : statement                         { $$ = tree.MakeNode(Statement, $1); }
    | statements statement              { $$ = tree.AppendToList($1, tree.MakeNode(Statement, $2)); }
    ;

statement
    : '{' '}'                           { $$ = nullptr; }
    | '{' statements '}'                { $$ = $2; }
    | if_statement
    | WHILE '(' conditional ')' statement
                                        { $$ = tree.MakeNode(While, $3, $5); }
    | FOR '(' expression ';' conditional ';' expression ')' statement
                                        { $$ = tree.MakeNode(For, $9, tree.MakeForParts($3, $5, $7)); }
    | declaration ';'
    | return_code ';'
    | expression ';'
    | error ';'                         { $$ = nullptr; }
    | error '}'                         { $$ = nullptr; }
    ;

if_statement
    : IF '(' conditional ')' statement %prec LOWER_THAN_ELSE
                                        { $$ = tree.MakeIf($3, $5); }
    | IF '(' conditional ')' statement ELSE statement
                                        { $$ = tree.MakeIf($3, $5, $7); }
    ;

declaration
    : INT variable                          { $$ = tree.MakeDeclaration(ValueType::Int, $2); }
    | INT variable ASSIGN_OP expression     { $$ = tree.MakeDeclaration(ValueType::Int, $2, $4); }
    | CHAR variable                         { $$ = tree.MakeDeclaration(ValueType::Char, $2); }
    | CHAR variable ASSIGN_OP expression    { $$ = tree.MakeDeclaration(ValueType::Char, $2, $4); }
    | CARRAY variable                       { $$ = tree.MakeDeclaration(ValueType::StringVariable, $2); }
    | CARRAY variable ASSIGN_OP expression  { $$ = tree.MakeDeclaration(ValueType::StringVariable, $2, $4); }
    ;

return_code
    : RETURN conditional                { $$ = tree.MakeNode(Return, $2); }
    | RETURN                            { $$ = tree.MakeNode(Return); }
    ;

conditional
    : '!' conditional %prec UNARY       { $$ = tree.MakeNode(Not, $2); }
    | conditional AND_OP conditional    { $$ = tree.MakeNode(And, $1, $3); }
    | conditional OR_OP conditional     { $$ = tree.MakeNode(Or, $1, $3); }
    | '(' conditional ')'               { $$ = $2; }
    | expression logic_op expression    { $$ = tree.MakeNode($2, $1, $3); }
    | expression                        { $$ = tree.MakeNode(NotEqual, $1, tree.MakeNumber(0)); }
    ;

logic_op
    : GT_OP                             { $$ = Greater; }
    | LT_OP                             { $$ = Less; }
    | EQ_OP                             { $$ = Equal; }
    | GE_OP                             { $$ = GreaterOrEqual; }
    | LE_OP                             { $$ = LessOrEqual; }
    | NE_OP                             { $$ = NotEqual; }
    ;

expression
    : variable ASSIGN_OP expression     { $$ = tree.MakeAssignment($1, $2, $3); }
    | INC_OP variable                   { $$ = tree.MakeNode(PreIncrement, $2); }
    | DEC_OP variable                   { $$ = tree.MakeNode(PreDecrement, $2); }
    | variable INC_OP                   { $$ = tree.MakeNode(PostIncrement, $1); }
    | variable DEC_OP                   { $$ = tree.MakeNode(PostDecrement, $1); }
    | expression MUL_OP expression      { $$ = tree.MakeNode(Multiply, $1, $3); }
    | expression DIV_OP expression      { $$ = tree.MakeNode(Divide, $1, $3); }
    | expression MOD_OP expression      { $$ = tree.MakeNode(Remainder, $1, $3); }
    | expression PLUS_OP expression     { $$ = tree.MakeNode(Add, $1, $3); }
    | expression MINUS_OP expression    { $$ = tree.MakeNode(Subtract, $1, $3); }
    | expression OR_BITS expression     { $$ = tree.MakeNode(BitOr, $1, $3); }
    | expression XOR_BITS expression    { $$ = tree.MakeNode(BitXor, $1, $3); }
    | expression AND_BITS expression    { $$ = tree.MakeNode(BitAnd, $1, $3); }
    | function_call
    | variable
    | number
    | string
    | ONE_CHAR                          { $$ = tree.MakeNumber($1); }
    ;

function_call
    : NAME '(' argument_list ')'        { $$ = tree.MakeCall($1, $3); }
    ;

argument_list
    : %empty                            { $$ = nullptr; }
    | expression                        { $$ = tree.MakeNode(Argument, $1); }
    | argument_list ',' expression      { $$ = tree.AppendToList($1, tree.MakeNode(Argument, $3)); }
    ;

variable
    : NAME                              { $$ = tree.MakeVariable($1); }
    | ARGC                              { $$ = tree.MakeArgc(); }
    | ARGV '[' variable ']'             { $$ = tree.MakeArgvVariable($3); }
    | ARGV '[' NUMBER ']'               { $$ = tree.MakeArgvConstant($3); }
    ;

number
    : NUMBER                            { $$ = tree.MakeNumber($1); }
    ;

string
    : STRING                            { $$ = tree.MakeString($1); }
    ;
