/* None of these five names is defined here, so each shows what outside definitions left it. */
X Y Z W V
