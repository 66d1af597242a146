/* The whole <windows.h> with <shlobj.h>: the user interface's, graphics'
   and shell's structures have the API's layout (the shell's packed by
   "#pragma pack" to 1 and 2 bytes), GUIDs compare, and user32's character
   and rectangle functions work without a window. */
#include <windows.h>
#include <shlobj.h>
#include <stdio.h>
#include <stddef.h>

static const GUID one = {0x00000000, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
static const GUID same = {0x00000000, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
static const GUID other = {0x00000001, 0, 0, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};

int main(void) {
  char text[32] = "Mixed Case";
  RECT r;
  POINT pt;
  printf("user %u %u %u %u %u\n", (unsigned)sizeof(MSG),
         (unsigned)sizeof(WNDCLASSA), (unsigned)sizeof(RECT),
         (unsigned)offsetof(MSG, pt), (unsigned)sizeof(MENUITEMINFOA));
  printf("gdi %u %u %u %u\n", (unsigned)sizeof(BITMAPINFOHEADER),
         (unsigned)sizeof(LOGFONTA), (unsigned)sizeof(PIXELFORMATDESCRIPTOR),
         (unsigned)offsetof(LOGFONTA, lfFaceName));
  printf("shell %u %u %u\n", (unsigned)sizeof(BROWSEINFOA),
         (unsigned)sizeof(SHFILEOPSTRUCTA), (unsigned)sizeof(SHITEMID));
  printf("guid %d %d\n", IsEqualGUID(&one, &same), IsEqualGUID(&one, &other));
  CharUpperA(text);
  printf("upper %s %d\n", text, IsCharAlphaA('x'));
  SetRect(&r, 1, 2, 30, 40);
  OffsetRect(&r, 5, 5);
  pt.x = 10; pt.y = 10;
  printf("rect %ld %ld %ld %ld %d\n", r.left, r.top, r.right, r.bottom,
         PtInRect(&r, pt));
  printf("macros %d %d %lu\n", LOWORD(0x12345678), HIWORD(0x12345678),
         (unsigned long)MAKELONG(3, 4));
  return 0;
}
