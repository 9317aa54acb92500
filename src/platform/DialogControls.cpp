// The controls of a dialog: built from the template, addressed by number.
#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/Application.h"
#include "platform/qt/DialogImpl.h"
#include "platform/qt/FontMap.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

using Kind = res::ControlTemplate::Kind;

// Dialog units: a quarter of the average character width, an eighth of the character height.
struct DialogUnits {
    // Pixels per four horizontal dialog units and per eight vertical ones. X and Y round down by
    // integer division: baseX 6 gives X(10) = 15, and baseY 13 gives Y(14) = 22.
    int baseX = 6;
    int baseY = 13;
    int X(int du) const { return du * baseX / 4; }
    int Y(int du) const { return du * baseY / 8; }
};

DialogUnits UnitsOf(const QFont& font) {
    QFontMetrics fm(font);
    // The 52 letters span two average characters per letter pair, so alphabet/26 is two widths and
    // (+1)/2 rounds their half: an advance of 364 gives 364/26 = 14, then (14+1)/2 = 7.
    int alphabet = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Both bases are at least 1, so every size stays positive even for a font that measures zero.
    return {std::max(1, (alphabet / 26 + 1) / 2), std::max(1, fm.height())};
}

// The program's texts use CR LF between lines.
QString ToDisplay(const std::string& text) {
    QString s = qt::ToQ(text);
    // Only CR LF pairs become line feeds; a lone CR stays in the text.
    s.replace("\r\n", "\n");
    return s;
}

std::string FromDisplay(const QString& text, bool crlf) {
    QString s = text;
    // With crlf the line feeds of multi-line widgets go back to the program's CR LF.
    if (crlf) s.replace("\n", "\r\n");
    return qt::FromQ(s);
}

}  // namespace

bool Dialog::Impl::Build() {
    EnsureApplication();
    // Every control is a child of this widget and is deleted with it.
    widget = new qt::DialogWidget(this, qt::WidgetOf(owner));
    widget->setWindowTitle(qt::ToQ(tmpl.caption));
    DialogUnits du = UnitsOf(widget->font());
    // The size comes from the template in the widget's own font and cannot be changed by dragging.
    widget->setFixedSize(du.X(tmpl.width), du.Y(tmpl.height));
    controls.clear();
    kinds.clear();

    // The current exclusive radio group; previous tells whether the last control made was a radio
    // button.
    QButtonGroup* radios = nullptr;
    Kind previous = Kind::Static;
    for (const res::ControlTemplate& c : tmpl.controls) {
        QWidget* w = nullptr;
        QString text = ToDisplay(c.text);
        int id = c.id;
        switch (c.kind) {
            case Kind::Static: {
                auto* label = new QLabel(text, widget);
                label->setWordWrap(true);
                label->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
                // Plain text, so a template text is never read as rich-text markup.
                label->setTextFormat(Qt::PlainText);
                w = label;
                break;
            }
            case Kind::Edit:
                if (c.multiline) {
                    auto* edit = new QPlainTextEdit(text, widget);
                    edit->setReadOnly(c.readOnly);
                    QObject::connect(edit, &QPlainTextEdit::textChanged, widget, [this, id] {
                        // textChanged also fires when the program sets the text, unlike the
                        // one-line edit's textEdited; only scripted runs filter it out.
                        if (!scripted) self->OnControl(id, ControlEvent::EditChange);
                    });
                    w = edit;
                } else {
                    auto* edit = new QLineEdit(text, widget);
                    edit->setReadOnly(c.readOnly);
                    if (c.password) edit->setEchoMode(QLineEdit::Password);
                    QObject::connect(edit, &QLineEdit::textEdited, widget,
                                     [this, id] { self->OnControl(id, ControlEvent::EditChange); });
                    w = edit;
                }
                break;
            case Kind::Button:
            case Kind::DefaultButton: {
                auto* button = new QPushButton(text, widget);
                // With auto-default off a focused button does not take over the default role;
                // Enter is handled in DialogWidget::keyPressEvent.
                button->setAutoDefault(false);
                button->setDefault(c.kind == Kind::DefaultButton);
                // A click goes through Press, the same path as keys, PostButton and scripts.
                QObject::connect(button, &QPushButton::clicked, widget, [this, id] { Press(id); });
                w = button;
                break;
            }
            case Kind::CheckBox: {
                auto* box = new QCheckBox(text, widget);
                // clicked fires for user clicks, not for setChecked, so Check from the program
                // reports nothing.
                QObject::connect(box, &QCheckBox::clicked, widget, [this, id] { self->OnControl(id, ControlEvent::Clicked); });
                w = box;
                break;
            }
            case Kind::Radio: {
                auto* radio = new QRadioButton(text, widget);
                // A new group starts at the first radio, at a groupStart, or after any other
                // control: radios A, B, a static, then C, D give groups {A, B} and {C, D}.
                if (!radios || c.groupStart || previous != Kind::Radio) {
                    radios = new QButtonGroup(widget);
                    radios->setExclusive(true);
                }
                radios->addButton(radio);
                QObject::connect(radio, &QRadioButton::clicked, widget, [this, id] { self->OnControl(id, ControlEvent::Clicked); });
                w = radio;
                break;
            }
            case Kind::ListBox: {
                auto* list = new QListWidget(widget);
                // A change of the selection, not of the current row: in a
                // multiple-selection list a click on the current row selects
                // or deselects it without moving the row.
                QObject::connect(list, &QListWidget::itemSelectionChanged, widget,
                                 [this, id] { self->OnControl(id, ControlEvent::SelChange); });
                QObject::connect(list, &QListWidget::itemDoubleClicked, widget,
                                 [this, id] { self->OnControl(id, ControlEvent::DoubleClick); });
                w = list;
                break;
            }
            case Kind::ComboBox: {
                auto* combo = new QComboBox(widget);
                // activated fires only when the user picks an item, so SetCurrentIndex from the
                // program reports nothing.
                QObject::connect(combo, &QComboBox::activated, widget,
                                 [this, id] { self->OnControl(id, ControlEvent::SelChange); });
                w = combo;
                break;
            }
            case Kind::ScrollBar: {
                // Wider than tall, or square, gives a horizontal bar.
                auto* bar = new QScrollBar(c.width >= c.height ? Qt::Horizontal : Qt::Vertical, widget);
                // valueChanged also fires on changes made by the program; SetScrollRange and
                // SetScrollPos block it.
                QObject::connect(bar, &QScrollBar::valueChanged, widget,
                                 [this, id] { self->OnControl(id, ControlEvent::Scroll); });
                w = bar;
                break;
            }
            case Kind::GroupBox: {
                auto* group = new QGroupBox(text, widget);
                // Lowered so it stays behind controls created before it inside its area.
                group->lower();
                w = group;
                break;
            }
        }
        previous = c.kind;
        int height = du.Y(c.height);
        // Capped at the combo's preferred height, so a tall template box does not stretch the
        // closed combo.
        if (c.kind == Kind::ComboBox) height = std::min(height, w->sizeHint().height());
        w->setGeometry(du.X(c.x), du.Y(c.y), du.X(c.width), height);
        if (c.hidden) w->hide();
        // A control with a negative or repeated number is still built and placed but cannot be
        // addressed; the first with a number wins.
        if (id >= 0 && !controls.contains(id)) {
            controls[id] = w;
            kinds[id] = c.kind;
        }
    }
    return true;
}

QWidget* Dialog::Impl::Control(int id) const {
    // After Destroy every accessor acts as on a missing control.
    if (!widget) return nullptr;  // gone with its owner window
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

void Dialog::Impl::FocusOpeningControl() {
    // The control SetupWindow chose, else the first one that takes the focus.
    QWidget* target = lastFocus ? Control(lastFocus) : nullptr;
    for (auto c = tmpl.controls.begin(); !target && c != tmpl.controls.end(); ++c) {
        QWidget* w = Control(c->id);
        // The first control in template order that is enabled, not hidden and reachable by Tab;
        // controls without Tab focus are skipped.
        if (w && w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus)) {
            target = w;
            w->setFocus(Qt::OtherFocusReason);
            lastFocus = c->id;
        }
    }
    // As desktop dialogs open: a one-line field that has the focus shows its
    // text selected, so typing replaces the example instead of adding to it.
    // Tabbing into a field selects it the same way (the line edit does that).
    if (auto* e = qobject_cast<QLineEdit*>(target)) e->selectAll();
}

bool Dialog::HasControl(int id) const { return impl_->Control(id) != nullptr; }

std::string Dialog::Text(int id) const {
    QWidget* w = impl_->Control(id);
    if (!w) return {};
    // A one-line edit holds no line breaks, so its text needs no CR LF conversion.
    if (auto* e = qobject_cast<QLineEdit*>(w)) return qt::FromQ(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return FromDisplay(e->toPlainText(), true);
    if (auto* l = qobject_cast<QLabel*>(w)) return FromDisplay(l->text(), true);
    // Push buttons, check boxes and radio buttons all match here.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return qt::FromQ(b->text());
    // The current row's text even when that row is not selected, unlike SelectedIndex, which then
    // gives -1.
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentItem() ? qt::FromQ(l->currentItem()->text()) : std::string();
    if (auto* c = qobject_cast<QComboBox*>(w)) return qt::FromQ(c->currentText());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return qt::FromQ(g->title());
    return {};
}

void Dialog::SetText(int id, const std::string& text) {
    QWidget* w = impl_->Control(id);
    if (!w) return;
    QString s = ToDisplay(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(s);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlainText(s);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(s);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An item with exactly that text is selected; otherwise the combo turns editable to show
        // the text and stays editable afterwards.
        int index = c->findText(s);
        if (index >= 0) {
            c->setCurrentIndex(index);
        } else {
            c->setEditable(true);
            c->setEditText(s);
        }
    }
}

bool Dialog::Checked(int id) const {
    auto* b = qobject_cast<QAbstractButton*>(impl_->Control(id));
    return b && b->isChecked();
}

void Dialog::Check(int id, bool checked) {
    auto* b = qobject_cast<QAbstractButton*>(impl_->Control(id));
    if (!b) return;
    // Turning exclusivity off for a moment lets the group end with no button checked.
    if (auto* r = qobject_cast<QRadioButton*>(b); r && !checked && r->group()) {
        // An exclusive group does not let its checked button go by itself.
        r->group()->setExclusive(false);
        r->setChecked(false);
        r->group()->setExclusive(true);
        return;
    }
    // setChecked emits no clicked, so OnControl is not called.
    b->setChecked(checked);
}

void Dialog::EnableControl(int id, bool enabled) {
    if (QWidget* w = impl_->Control(id)) w->setEnabled(enabled);
}

bool Dialog::IsControlEnabled(int id) const {
    QWidget* w = impl_->Control(id);
    return w && w->isEnabled();
}

void Dialog::ShowControl(int id, bool shown) {
    if (QWidget* w = impl_->Control(id)) w->setVisible(shown);
}

bool Dialog::IsControlShown(int id) const {
    QWidget* w = impl_->Control(id);
    // isHidden reflects only explicit hiding, so a control counts as shown before the dialog
    // itself is shown.
    return w && !w->isHidden();
}

void Dialog::SetFocus(int id) {
    if (QWidget* w = impl_->Control(id)) {
        w->setFocus();
        impl_->lastFocus = id;
    }
}

int Dialog::FocusedControl() const {
    // The focused widget is matched against every control; otherwise the last control focused
    // through SetFocus or FocusOpeningControl is returned.
    if (QWidget* f = QApplication::focusWidget()) {
        for (auto& [id, w] : impl_->controls) {
            if (w == f) return id;
        }
    }
    return impl_->lastFocus;
}

void Dialog::SelectAll(int id) {
    QWidget* w = impl_->Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->selectAll();
}

std::string Dialog::SelectedText(int id) const {
    QWidget* w = impl_->Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return qt::FromQ(e->selectedText());
    // The cursor's selection is passed on without CR LF conversion, unlike Text for the same edit.
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return qt::FromQ(e->textCursor().selectedText());
    return {};
}

void Dialog::SetControlFont(int id, const LogFont& font) {
    if (QWidget* w = impl_->Control(id)) w->setFont(qt::ToQFont(font));
}

void Dialog::SetTextLimit(int id, int maxChars) {
    // Only one-line edits take a limit, and it is at least 1.
    if (auto* e = qobject_cast<QLineEdit*>(impl_->Control(id))) e->setMaxLength(std::max(1, maxChars));
}

void Dialog::ClearList(int id) {
    QWidget* w = impl_->Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w)) l->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
}

int Dialog::AddString(int id, const std::string& text) {
    QWidget* w = impl_->Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->addItem(qt::ToQ(text));
        // addItem appends, so the new index is the last one.
        return l->count() - 1;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->addItem(qt::ToQ(text));
        return c->count() - 1;
    }
    return -1;
}

int Dialog::Count(int id) const {
    QWidget* w = impl_->Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->count();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->count();
    return 0;
}

int Dialog::SelectedIndex(int id) const {
    QWidget* w = impl_->Control(id);
    // A multiple-selection list can have a current row that is not selected; that gives -1.
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    return -1;
}

void Dialog::SetSelectedIndex(int id, int index) {
    QWidget* w = impl_->Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        // Any index outside the list, -1 included, clears both the selection and the current row.
        if (index < 0 || index >= l->count()) {
            l->clearSelection();
            l->setCurrentRow(-1);
        } else {
            l->setCurrentRow(index);
        }
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An index past the end clears the combo; no signal handled here fires, so nothing is
        // reported.
        c->setCurrentIndex(index < c->count() ? index : -1);
    }
}

std::string Dialog::ItemText(int id, int index) const {
    QWidget* w = impl_->Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        QListWidgetItem* item = l->item(index);
        return item ? qt::FromQ(item->text()) : std::string();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        return index >= 0 && index < c->count() ? qt::FromQ(c->itemText(index)) : std::string();
    }
    return {};
}

void Dialog::SetMultiSelect(int id, bool multiple) {
    if (auto* l = qobject_cast<QListWidget*>(impl_->Control(id))) {
        // Extended selection lets Shift and Ctrl clicks pick several rows.
        l->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    }
}

std::vector<int> Dialog::SelectedIndices(int id) const {
    std::vector<int> out;
    if (auto* l = qobject_cast<QListWidget*>(impl_->Control(id))) {
        for (int i = 0; i < l->count(); ++i) {
            // Rows are scanned in order, so the indices come out ascending.
            if (l->item(i)->isSelected()) out.push_back(i);
        }
    }
    return out;
}

void Dialog::SetItemSelected(int id, int index, bool selected) {
    if (auto* l = qobject_cast<QListWidget*>(impl_->Control(id))) {
        // An index outside the list gives no item, and nothing changes.
        if (QListWidgetItem* item = l->item(index)) item->setSelected(selected);
    }
}

void Dialog::SetScrollRange(int id, int minimum, int maximum) {
    // Like the position, a range set by the program is no move of the user's:
    // a thumb pushed inside the new range must not report a scroll.
    if (auto* b = qobject_cast<QScrollBar*>(impl_->Control(id))) {
        QSignalBlocker block(b);
        b->setRange(minimum, maximum);
    }
}

void Dialog::SetScrollPos(int id, int position) {
    if (auto* b = qobject_cast<QScrollBar*>(impl_->Control(id))) {
        // Blocked signals mean a position set by the program never reaches OnControl as a scroll.
        QSignalBlocker block(b);
        b->setValue(position);
    }
}

void Dialog::SetScrollPage(int id, int page) {
    // The page step is at least 1.
    if (auto* b = qobject_cast<QScrollBar*>(impl_->Control(id))) b->setPageStep(std::max(1, page));
}

int Dialog::ScrollPos(int id) const {
    auto* b = qobject_cast<QScrollBar*>(impl_->Control(id));
    return b ? b->value() : 0;
}

}  // namespace zv::platform
