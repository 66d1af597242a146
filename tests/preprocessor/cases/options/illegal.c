/* A minimal input that needs no headers or macros, so it preprocesses without lookups. */
ok
