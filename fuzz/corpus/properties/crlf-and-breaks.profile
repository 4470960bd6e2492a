a = 1
t = one{n}two{n}
word
=x
last = no break