/* Holds one int without an initializer, a tentative definition. */
int x;
