/*
 * PRE_H is tested but not defined here, so the includer decides whether pre_body appears.
 */
#ifndef PRE_H
pre_body
#endif
