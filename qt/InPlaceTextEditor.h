// The one-line editor that the canvas opens over a text: the font as drawn, Enter or the focus
// leaving commit, Escape cancels; it grows with what is typed.
#pragma once

#include "platform/CanvasWindow.h"

#include <QLineEdit>
#include <functional>

namespace velmar::platform {

class InPlaceTextEditor : public QLineEdit {
public:
    // done(commit, text) is called once, when the editing ends.
    InPlaceTextEditor(QWidget* canvas, const InPlaceText& request,
                      std::function<void(bool, const std::string&)> done);
    // Ends without calling done.
    void Dismiss();
    // Ends as a click outside does.
    void Commit() { Finish(true); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Finish(bool commit);
    void FitToText();

    int baselineX_ = 0, baselineY_ = 0;
    bool finished_ = false;
    std::function<void(bool, const std::string&)> done_;
};

} // namespace velmar::platform
