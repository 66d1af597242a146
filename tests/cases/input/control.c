#foo
#line 3
# 5 "a.c
#pragma once
#ident "v1"
#line x
  #  
