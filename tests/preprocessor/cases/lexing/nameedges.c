#define name 1
#define L 2
#define ab 3
na\
me  \
  name	 \
name ab??=ab ab??/
ab
L"wide" L'c' Lx"s" xL'c' L L  "s" L\
"s" L??/
"s"
ab?? ab?x ab/**/ab  /* c */  ab//x
L?name ?? ab	??=
