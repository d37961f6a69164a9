#include "widgets/look/flat_style.h"

#include "widgets/look/colours.h"
#include "widgets/look/icons.h"
#include "widgets/look/painting.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace morvel {
namespace {

constexpr int controlHeight = 34;
constexpr int fingerHeight = 40; ///< of every control where the type has grown, as a wide screen lets it
constexpr int markSize = 22;
constexpr int textInset = 6;
constexpr int arrowSize = 16;
constexpr int sortArrowSize = 14;

bool has(const QStyleOption& option, QStyle::StateFlag flag)
{
    return option.state.testFlag(flag);
}

QColor accentOf(const QStyleOption& option)
{
    return option.palette.color(has(option, QStyle::State_Enabled) ? QPalette::Highlight : QPalette::Mid);
}

void drawIcon(QPainter& painter, const QString& name, const QRect& area, const QColor& colour)
{
    QRect square(0, 0, arrowSize, arrowSize);
    square.moveCenter(area.center());
    paintIcon(painter, name, square, colour);
}

void drawEntryBox(const QStyleOption& option, QPainter& painter)
{
    const bool focused = has(option, QStyle::State_HasFocus);
    // A disabled box takes the page's colour, so that it does not look as if it took input.
    const QPalette::ColorRole face = has(option, QStyle::State_Enabled) ? QPalette::Base : QPalette::Window;
    paintRounded(painter, option.rect, option.palette.color(face),
                 option.palette.color(focused ? QPalette::Highlight : QPalette::Mid), keyRadius, focused ? 2 : 1);
}

void drawButton(const QStyleOption& option, QPainter& painter)
{
    const bool down = has(option, QStyle::State_Sunken) || has(option, QStyle::State_On);
    const QColor face = option.palette.color(QPalette::Button);
    paintRounded(painter, option.rect, down ? blend(face, accentOf(option), 0.25) : face,
                 option.palette.color(has(option, QStyle::State_HasFocus) ? QPalette::Highlight : QPalette::Mid));
}

void drawMark(const QStyleOption& option, QPainter& painter, bool round)
{
    const bool on = has(option, QStyle::State_On);
    const int side = std::min(option.rect.width(), option.rect.height());
    QRect box(0, 0, side, side);
    box.moveCenter(option.rect.center());
    const QColor base = option.palette.color(QPalette::Base);
    const QColor border = blend(base, option.palette.color(QPalette::Text), 0.45);
    paintRounded(painter, box, on ? accentOf(option) : base, border, round ? side / 2 : 4);
    if (on && round)
        paintRounded(painter, box.adjusted(7, 7, -7, -7), colours::white, {}, side / 2);
    else if (on)
        drawIcon(painter, "check", box, colours::white);
}

void drawHeaderSection(const QStyleOption& option, QPainter& painter)
{
    const QRect& area = option.rect;
    const QColor line = option.palette.color(QPalette::Mid);
    painter.fillRect(area, option.palette.color(QPalette::Light));
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, line);
    painter.fillRect(area.right(), area.top() + 8, 1, area.height() - 16, line);
}

/// The sort arrow stands above the heading's text, so that a sortable column is no wider than any other.
QStyleOptionHeader withoutSortArrow(QStyleOptionHeader header)
{
    header.sortIndicator = QStyleOptionHeader::None;
    return header;
}

void drawSortArrow(const QStyleOptionHeader& header, QPainter& painter)
{
    // Qt calls the arrow of an ascending sort "down".
    const bool ascending = header.sortIndicator == QStyleOptionHeader::SortDown;
    const QRect area(header.rect.center().x() - sortArrowSize / 2, header.rect.top() - 1, sortArrowSize, sortArrowSize);
    paintIcon(painter, ascending ? "up" : "down", area, accentOf(header));
}

void drawTab(const QStyleOption& option, QPainter& painter)
{
    if (!has(option, QStyle::State_Selected))
        return;
    const QRect& area = option.rect;
    painter.fillRect(area, option.palette.color(QPalette::Light));
    painter.fillRect(area.left(), area.bottom() - 2, area.width(), 3, accentOf(option));
}

void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter& painter)
{
    const QColor bar = item.palette.color(QPalette::Window);
    painter.fillRect(item.rect, bar);
    if (has(item, QStyle::State_Selected) && has(item, QStyle::State_Enabled))
        paintRounded(painter, item.rect.adjusted(0, 3, 0, -3), accentOf(item));
    const QColor text = readableOn(bar);
    painter.setPen(has(item, QStyle::State_Enabled) ? text : blend(text, bar, 0.6));
    painter.drawText(item.rect, Qt::AlignCenter | Qt::TextHideMnemonic, item.text.trimmed());
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A combo box's own delegate ignores the style's row height.
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (combo && !combo->findChild<QStyledItemDelegate*>({}, Qt::FindDirectChildrenOnly))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_ScrollBarExtent: return markSize;
    case PM_ScrollBarSliderMin: return controlHeight;
    case PM_HeaderMargin: return textInset;
    case PM_FocusFrameHMargin: return textInset - 1;
    case PM_MenuBarItemSpacing:
    case PM_TabBarTabShiftVertical: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_UnderlineShortcut: return 0;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option); header && header->sortIndicator) {
        const QStyleOptionHeader plain = withoutSortArrow(*header);
        return sizeFromContents(type, &plain, contents, widget);
    }
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // A larger font, as a wide screen gives, makes controls taller too: twice the line is finger-high. A control that
    // is tapped is then at least finger-high, even a tick box; the smallest screen needs each pixel and keeps its
    // sizes.
    const int lineHeight = std::max(controlHeight, 2 * (widget ? widget->fontMetrics() : option->fontMetrics).height());
    const bool grown = widget && widget->font().pointSizeF() > QApplication::font().pointSizeF();
    const auto atLeast = [&](int extraWidth, int height) {
        return QSize(size.width() + extraWidth, std::max(size.height(), height));
    };
    const auto tapped = [&](int extraWidth, int height) {
        return atLeast(extraWidth, grown ? std::max(height, fingerHeight) : height);
    };
    switch (type) {
    case CT_LineEdit:
    case CT_ComboBox:
    case CT_SpinBox:
    case CT_PushButton: return tapped(2 * textInset, lineHeight);
    case CT_ItemViewItem: return atLeast(0, lineHeight);
    case CT_HeaderSection: return atLeast(0, controlHeight);
    case CT_CheckBox:
    case CT_RadioButton: return tapped(0, markSize + textInset);
    case CT_TabBarTab: return tapped(textInset, controlHeight + 4);
    case CT_MenuBarItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const int width =
            item ? item->fontMetrics.size(Qt::TextShowMnemonic, item->text.trimmed()).width() : contents.width();
        return {width + 3 * textInset, controlHeight + 8}; // any wider, and the office menus overflow 800 pixels
    }
    case CT_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const bool separator = item && item->menuItemType == QStyleOptionMenuItem::Separator;
        return separator ? size : atLeast(2 * textInset, controlHeight + 2);
    }
    default: return size;
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect area = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return area.adjusted(textInset - 2, 0, 2 - textInset, 0);
    return area;
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const
{
    const QRect area = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox))
        return area.translated(2 * textInset, textInset + 1); // the title stands inside the frame
    if (control == CC_SpinBox && part == SC_SpinBoxEditField)
        return area.adjusted(textInset - 2, 0, -textInset, 0);
    return area;
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_PanelLineEdit:
        // Without a frame the box is part of a combo or spin box, which paints the background.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return drawEntryBox(*option, *painter);
        break;
    case PE_PanelButtonCommand: return drawButton(*option, *painter);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: return drawMark(*option, *painter, false);
    case PE_IndicatorRadioButton: return drawMark(*option, *painter, true);
    case PE_FrameGroupBox:
    case PE_FrameTabWidget:
        return paintRounded(*painter, option->rect, option->palette.color(QPalette::Light),
                            option->palette.color(QPalette::Mid));
    case PE_Frame:
        return paintRounded(*painter, option->rect, Qt::transparent, option->palette.color(QPalette::Mid), 0);
    case PE_FrameFocusRect:
    case PE_FrameStatusBarItem:
    case PE_FrameTabBarBase: return;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
    case CE_Header:
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
            header && header->sortIndicator) {
            const QStyleOptionHeader plain = withoutSortArrow(*header);
            painter->save(); // Qt leaves an empty clip region behind
            QProxyStyle::drawControl(element, &plain, painter, widget);
            painter->restore();
            return drawSortArrow(*header, *painter);
        }
        break;
    case CE_HeaderSection:
    case CE_HeaderEmptyArea: return drawHeaderSection(*option, *painter);
    case CE_TabBarTabShape: return drawTab(*option, *painter);
    case CE_MenuBarEmptyArea: return painter->fillRect(option->rect, option->palette.color(QPalette::Window));
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return drawMenuBarItem(*item, *painter);
        break;
    case CE_ComboBoxLabel:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox inset = *combo;
            inset.rect.setLeft(inset.rect.left() + textInset - 2);
            return QProxyStyle::drawControl(element, &inset, painter, widget);
        }
        break;
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto arrow = [&](const char* name, SubControl part) {
        drawIcon(*painter, name, subControlRect(control, option, part, widget).translated(-3, 0),
                 option->palette.color(QPalette::Text));
    };
    switch (control) {
    case CC_ComboBox: drawEntryBox(*option, *painter); return arrow("down", SC_ComboBoxArrow);
    case CC_SpinBox:
        drawEntryBox(*option, *painter);
        arrow("up", SC_SpinBoxUp);
        return arrow("down", SC_SpinBoxDown);
    case CC_ScrollBar: return drawScrollBar(*option, *painter, widget);
    default: QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void FlatStyle::drawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const
{
    const auto part = [&](SubControl which) { return subControlRect(CC_ScrollBar, &option, which, widget); };
    const QColor track = option.palette.color(QPalette::Light);
    const QColor handle = blend(track, readableOn(track), 0.35);
    const bool horizontal = has(option, State_Horizontal);
    painter.fillRect(option.rect, track);
    paintRounded(painter, part(SC_ScrollBarSlider).adjusted(5, 5, -5, -5), handle);
    drawIcon(painter, horizontal ? "left" : "up", part(SC_ScrollBarSubLine), handle);
    drawIcon(painter, horizontal ? "right" : "down", part(SC_ScrollBarAddLine), handle);
}

} // namespace morvel
