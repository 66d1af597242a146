/* The C library's network headers (<sys/socket.h>, <netinet/in.h>,
   <arpa/inet.h>, which bring in the kernel's own headers), checked
   through what a program computes with them: the layout of the socket
   address structures, byte-order conversions, address parsing and
   printing, and a pair of connected sockets carrying a message. */
#include <stdio.h>
#include <string.h>
#include <stddef.h>
#include <unistd.h>
#include <sys/types.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>

static void layout(void) {
  printf("sockaddr %d, sockaddr_in %d: family at %d, port at %d, address at %d\n",
         (int)sizeof(struct sockaddr), (int)sizeof(struct sockaddr_in),
         (int)offsetof(struct sockaddr_in, sin_family),
         (int)offsetof(struct sockaddr_in, sin_port),
         (int)offsetof(struct sockaddr_in, sin_addr));
}

static void byteorder(void) {
  struct sockaddr_in a;
  unsigned char *p = (unsigned char *)&a.sin_port;
  memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(0x1234);
  a.sin_addr.s_addr = htonl(0x7f000001UL);
  printf("port bytes %02x %02x, back %x; address %lx\n", p[0], p[1],
         ntohs(a.sin_port), (unsigned long)ntohl(a.sin_addr.s_addr));
}

static void addresses(void) {
  struct in_addr in;
  static const char *const texts[] = {"10.1.2.3", "192.168.0.255",
                                      "255.255.255.255", "1.2.3"};
  int i;
  for (i = 0; i < 4; i++) {
    int ok = inet_aton(texts[i], &in);
    printf("%s: %d %lx %s\n", texts[i], ok,
           (unsigned long)ntohl(in.s_addr), inet_ntoa(in));
  }
}

static void pair(void) {
  int fd[2];
  char buf[32];
  int n;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, fd) != 0) {
    printf("socketpair failed\n");
    return;
  }
  n = (int)write(fd[0], "over the pair", 13);
  n = (int)read(fd[1], buf, sizeof buf - 1);
  buf[n > 0 ? n : 0] = 0;
  printf("read %d: %s\n", n, buf);
  close(fd[0]);
  close(fd[1]);
}

int main(void) {
  layout();
  byteorder();
  addresses();
  pair();
  return 0;
}
