// The values the rotate, stretch, shear and move dialogs remember for the program run.
#pragma once

namespace velmar {

struct TransformDialogValues {
    double rotationAngle = 30.0; // degrees
    bool rotationCounterClockwise = false;
    double stretchX = 100.0; // percent
    double stretchY = 100.0;
    bool stretchBothEqual = true;
    double shearX = 0.0; // degrees
    double shearY = 0.0;
    double moveX = 0.0; // millimetres
    double moveY = 0.0;

    void Reset() { *this = TransformDialogValues(); }
};

TransformDialogValues& RememberedTransformValues();

} // namespace velmar
