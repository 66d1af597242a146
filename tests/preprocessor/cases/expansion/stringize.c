/* Stringizing trims the ends, shrinks inner whitespace to one space and escapes quotes and
   backslashes within literals. */
#define s(x) #x
s( "a\\b+"   +   'c' )
s()
s(  a   b  )
s('\'' "\"")
