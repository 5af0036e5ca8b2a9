% JGS

TF 3 240 c
T 0 0 Hi
Td 5 5 next
T1 0 0 a
T2 1 1 b
TB 2 0 0 1 1
P 3 1.5e1 -2 .5 7
S
