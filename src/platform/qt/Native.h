/*
 * Holds a TopLevel's Qt widget in a QPointer; WidgetOf returns null for a null TopLevel, a null
 * handle or a deleted widget.
 */
#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/TopLevel.h"

namespace zv::platform {

struct TopLevel::Native {
    QPointer<QWidget> widget;
};

namespace qt {
inline QWidget* WidgetOf(const TopLevel* top) {
    if (!top) return nullptr;
    TopLevel::Native* n = top->NativeHandle();
    return n ? n->widget.data() : nullptr;
}
}  // namespace qt

}  // namespace zv::platform
