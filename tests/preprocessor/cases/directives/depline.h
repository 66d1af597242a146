/* Gives one declaration, enough to show that the header was read. */
int inheader;
