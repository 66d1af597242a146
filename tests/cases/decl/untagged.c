/* Tags left out where a tag must be named, at file scope and in blocks. */
enum;
struct;
int f(void)
{
	enum;
	union;
	{
		enum;
		struct *p;
	}
	return 0;
}
enum *e;
