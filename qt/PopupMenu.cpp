// A QMenu built for one tracking.
#include "qt/PopupMenu.h"

#include <QAction>
#include <QMenu>

namespace velmar::platform {

// Builds a menu that lives only for this call, waits in exec until the user chooses or dismisses,
// and carries each id through its action's data to the result.
int RunPopupMenu(QWidget* owner, std::span<const PopupEntry> entries, QPoint screenPoint) {
    QMenu menu(owner);
    menu.setObjectName("popup");
    for (const PopupEntry& entry : entries) {
        // Both must hold: an entry with text but id 0 is an item.
        if (entry.id == 0 && entry.text.empty()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(entry.text));
        action->setData(entry.id);
        action->setEnabled(entry.enabled);
        if (entry.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace velmar::platform
