#pragma once
// Syntax tree of the document script language, held by value.

#include <string>
#include <vector>

namespace qxscript {

struct Expr {
    enum class Kind { Number, Text, Bool, Empty, Name, Unary, Binary, Range };
    Kind kind = Kind::Empty;
    int line = 0;
    int col = 0;
    double num = 0.0;
    std::string text;        // Text: contents; Name: name as written; Unary/Binary: operator (lower case)
    bool parens = false;     // Name: written with an argument list
    std::vector<Expr> args;  // Name: arguments; Unary: operand; Binary/Range: left, right
};

struct Stmt {
    enum class Kind { Assign, Call, Dim, If, For, Do, Select, Exit };
    Kind kind = Kind::Call;
    int line = 0;
    int col = 0;
    std::string name;  // Assign/Call/For: the name; Exit: "function", "sub", "for" or "do"; Dim: names joined
    std::vector<std::string> names;  // Dim
    std::vector<Expr> exprs;  // Assign: value; Call: arguments; If: conditions; For: from, to[, step]; Do:
                              // condition; Select: subject
    std::vector<std::vector<Stmt>>
        blocks;  // If: one per condition then else; For/Do: body; Select: one per case then else
    std::vector<std::vector<Expr>> cases;  // Select: the items of each case
    bool hasElse = false;                  // If/Select
    int doMode = 0;  // Do: 0 endless, 1 While before, 2 Until before, 3 While after, 4 Until after
};

struct Procedure {
    std::string name;
    bool isFunction = false;
    std::vector<std::string> params;
    std::vector<Stmt> body;
    int line = 0;
    int col = 0;
};

struct Program {
    std::vector<Procedure> procedures;
    std::vector<Stmt> statements;  // code outside procedures, run when the text is added
};

}  // namespace qxscript
