// The lexer: token codes, their names and kinds, and the token state.
#include "lex.h"

int curtok;
const char *tokentext;
Symbol *tokensym;
SourceLocation tokenloc;

// Names printed by %k, by token code.
const char *const tokennames[128] = {
    nullptr,  // 0
    "float",  // 1
    "double",  // 2
    "char",  // 3
    "short",  // 4
    "int",  // 5
    "unsigned",  // 6
    "pointer",  // 7
    "void",  // 8
    "struct",  // 9
    "union",  // 10
    "function",  // 11
    "array",  // 12
    "enum",  // 13
    "long",  // 14
    "const",  // 15
    "volatile",  // 16
    nullptr,  // 17
    nullptr,  // 18
    nullptr,  // 19
    nullptr,  // 20
    nullptr,  // 21
    nullptr,  // 22
    nullptr,  // 23
    nullptr,  // 24
    nullptr,  // 25
    nullptr,  // 26
    nullptr,  // 27
    "long long",  // 28
    nullptr,  // 29
    nullptr,  // 30
    "const volatile",  // 31
    "identifier",  // 32
    "!",  // 33
    "floating constant",  // 34
    "integer constant",  // 35
    "string constant",  // 36
    "%",  // 37
    "&",  // 38
    "++",  // 39
    "(",  // 40
    ")",  // 41
    "*",  // 42
    "+",  // 43
    ",",  // 44
    "-",  // 45
    ".",  // 46
    "/",  // 47
    "--",  // 48
    "->",  // 49
    "&&",  // 50
    "||",  // 51
    "<=",  // 52
    "==",  // 53
    "!=",  // 54
    ">=",  // 55
    ">>",  // 56
    "<<",  // 57
    ":",  // 58
    ";",  // 59
    "<",  // 60
    "=",  // 61
    ">",  // 62
    "?",  // 63
    "...",  // 64
    "sizeof",  // 65
    nullptr,  // 66
    "auto",  // 67
    "break",  // 68
    "case",  // 69
    "continue",  // 70
    "default",  // 71
    "do",  // 72
    "else",  // 73
    "extern",  // 74
    "for",  // 75
    "goto",  // 76
    "if",  // 77
    "register",  // 78
    "return",  // 79
    "signed",  // 80
    "static",  // 81
    "switch",  // 82
    "typedef",  // 83
    "while",  // 84
    "__typecode",  // 85
    "__firstarg",  // 86
    nullptr,  // 87
    nullptr,  // 88
    nullptr,  // 89
    nullptr,  // 90
    "[",  // 91
    nullptr,  // 92
    "]",  // 93
    "^",  // 94
    nullptr,  // 95
    nullptr,  // 96
    nullptr,  // 97
    nullptr,  // 98
    nullptr,  // 99
    nullptr,  // 100
    nullptr,  // 101
    nullptr,  // 102
    nullptr,  // 103
    nullptr,  // 104
    nullptr,  // 105
    nullptr,  // 106
    nullptr,  // 107
    nullptr,  // 108
    nullptr,  // 109
    nullptr,  // 110
    nullptr,  // 111
    nullptr,  // 112
    nullptr,  // 113
    nullptr,  // 114
    nullptr,  // 115
    nullptr,  // 116
    nullptr,  // 117
    nullptr,  // 118
    nullptr,  // 119
    nullptr,  // 120
    nullptr,  // 121
    nullptr,  // 122
    "{",  // 123
    "|",  // 124
    "}",  // 125
    "~",  // 126
    "end of input",  // 127
};

// Kinds, used by error recovery and dispatch: 3 type specifier or
// qualifier, 81 storage class, 77 statement start, 32 expression start,
// 0 none; other tokens are their own kind.
const char tokenkinds[128] = {
    0, 3, 3, 3, 3, 3, 3, 0,  // 0-7
    3, 3, 3, 0, 0, 3, 3, 3,  // 8-15
    3, 0, 0, 0, 0, 0, 0, 0,  // 16-23
    0, 0, 0, 0, 0, 0, 0, 0,  // 24-31
    32, 32, 32, 32, 32, 37, 32, 32,  // 32-39
    32, 41, 32, 32, 44, 32, 46, 47,  // 40-47
    32, 49, 50, 51, 52, 53, 54, 55,  // 48-55
    56, 57, 58, 77, 60, 61, 62, 63,  // 56-63
    64, 32, 0, 81, 77, 77, 77, 77,  // 64-71
    77, 77, 81, 77, 77, 77, 81, 77,  // 72-79
    3, 81, 77, 81, 77, 32, 32, 0,  // 80-87
    0, 0, 0, 91, 0, 93, 94, 0,  // 88-95
    0, 0, 0, 0, 0, 0, 0, 0,  // 96-103
    0, 0, 0, 0, 0, 0, 0, 0,  // 104-111
    0, 0, 0, 0, 0, 0, 0, 0,  // 112-119
    0, 0, 0, 77, 124, 125, 32, 127,  // 120-127
};
