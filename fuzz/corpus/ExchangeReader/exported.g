% JGS created by Velmar
%Dim 2000 1000 20 400
%a0 v start
%a1 r -20 -20 2040 1040
% Layer
GS 0
W 20
D 60 20 0
GF 170
P 4 0 200 200 200 200 0 0 200
PP 1 400 200
C 400 100 500 0 600 0
P 2 600 200 400 200
B
% Group
RGBF 255 0 0
TR 900
TF 1 240 Times
T 10 210 rot
% GroupEnd
%end 