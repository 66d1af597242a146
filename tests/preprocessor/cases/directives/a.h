/* Shows the file name and line number seen inside an included file. */
in_a __FILE__ __LINE__
