\ x
ab
@ $ `
