/***********************************************************
// a banner whose first line ends in an asterisk
***********************************************************/
a
/* a star *
/ and a slash on the next line */ b
/* two stars **
*/ c
/* a spliced end *\
/ d
/**
/*/ e
