#error this is  an error
#pragma once  and  more
#ident "v1"
#foo bar
# 
#3x
#!
#"s"
#define PR pragma
#PR
#if 0
#foo
#define
#error no
#endif
end
