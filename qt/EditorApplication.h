// The editor's Qt application: an event whose handling runs out of memory is reported and
// dropped, so the editor goes on with its drawing instead of aborting.
#pragma once

#include <QApplication>

namespace velmar::platform {

class EditorApplication : public QApplication {
public:
    EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velmar::platform
