// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/handbook_window_controller.h"

#include "form_blocks/chem_tool.h"
#include "platform/main_thread.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/rich_text.h"
#include "platform/widgets/window_presentation.h"
#include "shell/handbook_search.h"

#include <QAbstractTextDocumentLayout>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Holds an item's position in m_pages. Category headings don't carry it, and that is how the rest
// of the code tells them from pages.
constexpr int PageRole = Qt::UserRole + 1;

// Counts the categories and their direct children: two categories with 3 and 4 tools give 1 + 3 +
// 1 + 4 = 9. updatePages() rebuilds only when this number differs from the last one. An empty
// catalogue gives 0, which still differs from the initial -1, so the first call builds the fixed
// pages.
int catalogueSize(const VKNode::List& catalogue)
{
    int size = 0;
    for (const std::shared_ptr<VKNode>& category : catalogue)
        size += 1 + int(category->children().size());
    return size;
}

}  // namespace

QXHandbookWindowController::QXHandbookWindowController(const platform::Bundle& bundle, QXHandbookSources sources)
    : m_bundle(bundle),
      m_sources(std::move(sources))
{
}

QXHandbookWindowController::~QXHandbookWindowController() = default;

bool QXHandbookWindowController::loadWindow()
{
    const auto didLoad = [this](QWidget&) {
        if (!searchField || !pageOutlineView || !pageTextView)
            return;  // the loader has logged which outlet the form lacks
        // Setting the model gives the view a new selection model, so the connection below has to
        // come after it.
        pageOutlineView->setModel(&m_outline);
        connect(pageOutlineView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { showPageOfItem(current); });
        connect(searchField, &QLineEdit::textChanged, this, &QXHandbookWindowController::setSearchText);
    };
    if (!platform::loadWindowOnce(m_window, m_bundle, *this,
                                  {QStringLiteral("Handbook"), QStringLiteral("QXHandbookWindowController"),
                                   tr("Quellivar Handbook")},
                                  didLoad)
        || !searchField || !pageOutlineView || !pageTextView)
        return false;
    // Done on each call, not just the first, so a catalogue that has grown since is picked up when
    // the window is next shown.
    updatePages();
    return true;
}

void QXHandbookWindowController::presentPage(int page)
{
    if (!searchField->text().isEmpty())
        searchField->clear();  // shows every page again
    showPage(page);
    platform::presentWindow(*m_window);
}

void QXHandbookWindowController::showWindow(QObject*)
{
    if (!loadWindow())
        return;
    // The page of what the user has in front of them, else the one shown last, else the first.
    const std::shared_ptr<QTextDocument> current = m_sources.currentDescription ? m_sources.currentDescription() : nullptr;
    // m_shownPage is -1 after a rebuild or a search without matches; page 0, the welcome text, is
    // used then.
    int page = m_shownPage >= 0 ? m_shownPage : 0;
    for (int i = 0; current && i < int(m_pages.size()); ++i) {
        // Compares the document objects, not their words, so the sources must hand out the same
        // shared document for the catalogue's page and for the current description.
        if (m_pages[std::size_t(i)].text == current)
            page = i;
    }
    presentPage(page);
}

void QXHandbookWindowController::showTopic(Topic topic)
{
    if (!loadWindow())
        return;
    // The settings are described on the welcome page, which is page 0.
    presentPage(topic == Topic::PeriodicTable ? m_periodicTablePage : topic == Topic::MolarMass ? m_molarMassPage : 0);
    if (topic != Topic::Settings)
        return;
    // The welcome page's paragraph on the settings, its heading at the top of the view; a
    // translated welcome text heads it with this word's translation.
    const QString heading = tr("Settings");
    // Looks through the copy in the view, as that is the document being scrolled. If no paragraph
    // consists of just the heading, the welcome page stays as presentPage() left it.
    for (QTextBlock block = pageTextView->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() != heading)
            continue;
        // The cursor moves first because that scrolls only far enough to make it visible; setting
        // the scroll bar afterwards decides the final position.
        pageTextView->setTextCursor(QTextCursor(block));
        const QRectF place = pageTextView->document()->documentLayout()->blockBoundingRect(block);
        pageTextView->verticalScrollBar()->setValue(int(place.top()));
        return;
    }
}

void QXHandbookWindowController::updatePages()
{
    const VKNode::List catalogue = m_sources.catalogue ? m_sources.catalogue() : VKNode::List();
    if (catalogueSize(catalogue) == m_catalogueSize)
        return;
    m_catalogueSize = catalogueSize(catalogue);
    m_pages.clear();
    m_outline.clear();
    // Page numbers are positions in m_pages, so the old one means nothing once the list is
    // cleared.
    m_shownPage = -1;
    QStandardItem& root = *m_outline.invisibleRootItem();
    // Must stay the first page added: showWindow() and showTopic() take page 0 to be this one.
    addPage(root, tr("Welcome"), m_sources.welcome ? m_sources.welcome() : nullptr);
    for (const std::shared_ptr<VKNode>& category : catalogue) {
        auto* heading = new QStandardItem(category->title());
        heading->setSelectable(false);
        root.appendRow(heading);
        for (const std::shared_ptr<VKNode>& node : category->children()) {
            // A node that doesn't represent a tool gets no page, while its category's heading
            // remains.
            if (auto* tool = qobject_cast<QXChemTool*>(node->representedObject().get()))
                addPage(*heading, node->title(), tool->summary());
        }
    }
    // Read before addPage(), when the list's size is the number the new page will get. With the
    // welcome page and 7 tools, this is 8 and the molar mass page is 9.
    m_periodicTablePage = int(m_pages.size());
    addPage(root, tr("Periodic Table"), bundledPage(QStringLiteral("HandbookPeriodicTable")));
    m_molarMassPage = int(m_pages.size());
    addPage(root, tr("Molar Mass Calculator"), bundledPage(QStringLiteral("HandbookMolarMass")));
    // Rebuilding the outline loses which branches were open, so they are all opened again.
    pageOutlineView->expandAll();
}

void QXHandbookWindowController::addPage(QStandardItem& parent, const QString& title, std::shared_ptr<QTextDocument> text)
{
    // A missing text becomes an empty page, so the title stays in the outline and the other
    // functions can use the document without a null check.
    if (!text)
        text = std::make_shared<QTextDocument>();
    auto* item = new QStandardItem(title);
    // The size before push_back() is this page's index; appending the page first would make every
    // number one too high.
    item->setData(int(m_pages.size()), PageRole);
    parent.appendRow(item);
    m_pages.push_back({title, text, text->toPlainText()});
}

std::shared_ptr<QTextDocument> QXHandbookWindowController::bundledPage(const QString& name) const
{
    const QString path = m_bundle.pathForResourceOfType(name, QStringLiteral("rtf"));
    if (path.isEmpty())
        qWarning("The handbook page %s.rtf is missing from %s", qPrintable(name), qPrintable(m_bundle.directory()));
    // A damaged file is logged by the reader; either way the page stays, empty.
    std::unique_ptr<QTextDocument> text = platform::readRichText(path);
    return text ? std::shared_ptr<QTextDocument>(std::move(text)) : nullptr;
}

QList<QModelIndex> QXHandbookWindowController::pageItems() const
{
    QList<QModelIndex> items;
    for (int row = 0; row < m_outline.rowCount(); ++row) {
        const QModelIndex top = m_outline.index(row, 0);
        if (top.data(PageRole).isValid())
            items.append(top);
        // Two levels are enough, as updatePages() puts pages either at the top or directly below a
        // category. Children are taken without a check because only pages are added there.
        for (int child = 0; child < m_outline.rowCount(top); ++child)
            items.append(m_outline.index(child, 0, top));
    }
    return items;
}

int QXHandbookWindowController::pageOfItem(const QModelIndex& index) const
{
    const QVariant page = index.data(PageRole);
    // -1 stands for a category heading and also for an invalid index, such as when nothing is
    // current.
    return page.isValid() ? page.toInt() : -1;
}

QModelIndex QXHandbookWindowController::itemOfPage(int index) const
{
    for (const QModelIndex& item : pageItems()) {
        if (pageOfItem(item) == index)
            return item;
    }
    return {};
}

void QXHandbookWindowController::showPageOfItem(const QModelIndex& index)
{
    const int page = pageOfItem(index);
    if (page >= 0 && page != m_shownPage)
        showPage(page);
}

void QXHandbookWindowController::showPage(int index)
{
    if (!pageTextView || index < 0 || index >= int(m_pages.size()))
        return;
    // Set before the outline's current item changes below. That change calls showPageOfItem(),
    // which finds the page already shown and stops instead of loading it a second time.
    m_shownPage = index;
    const Page& page = m_pages[std::size_t(index)];
    showText(std::unique_ptr<QTextDocument>(page.text->clone()));
    pageOutlineView->setCurrentIndex(itemOfPage(index));
    if (m_window)
        m_window->setWindowTitle(tr("%1 \u2013 Quellivar Handbook").arg(page.title));
}

void QXHandbookWindowController::showText(std::unique_ptr<QTextDocument> text)
{
    // The view lets go of the text it shows before that text goes.
    pageTextView->setDocument(text.get());
    m_shownText = std::move(text);
}

void QXHandbookWindowController::setSearchText(const QString& text)
{
    if (!pageOutlineView || !pageTextView)
        return;
    const QString wanted = text.trimmed();
    QList<QXHandbookSearchPage> searched;
    for (const Page& page : m_pages)
        searched.append({page.title, page.plainText});
    // Page numbers, best match first. An empty search has to return every page, because rows whose
    // page isn't listed are hidden below.
    const QList<int> ranked = rankedHandbookPages(searched, wanted);
    const auto matches = [&ranked](int page) { return page >= 0 && ranked.contains(page); };
    for (int row = 0; row < m_outline.rowCount(); ++row) {
        const QModelIndex top = m_outline.index(row, 0);
        bool anyChild = false;
        for (int child = 0; child < m_outline.rowCount(top); ++child) {
            const bool childMatches = matches(pageOfItem(m_outline.index(child, 0, top)));
            pageOutlineView->setRowHidden(child, top, !childMatches);
            anyChild = anyChild || childMatches;
        }
        const int own = pageOfItem(top);
        // A page at the top level goes by its own match; a heading stays while at least one of its
        // pages does.
        pageOutlineView->setRowHidden(row, QModelIndex(), !(own >= 0 ? matches(own) : anyChild));
    }
    // Clearing the search only brings rows back and leaves the text in the view alone.
    if (wanted.isEmpty())
        return;
    if (ranked.isEmpty()) {
        // With no page counted as shown, choosing any item afterwards displays it, even the one
        // shown before the search.
        m_shownPage = -1;
        auto notFound = std::make_unique<QTextDocument>();
        notFound->setPlainText(tr("No page mentions \u201c%1\u201d.").arg(wanted));
        showText(std::move(notFound));
        pageOutlineView->setCurrentIndex({});
        m_window->setWindowTitle(tr("No match \u2013 Quellivar Handbook"));
        return;
    }
    // The best match, with the first place the text occurs in it selected.
    showPage(ranked.first());
    // The search runs forward from the cursor. If only the title matched, nothing is found and the
    // page stays at its top.
    pageTextView->moveCursor(QTextCursor::Start);
    pageTextView->find(handbookWordStartPattern(wanted));
}

QStringList QXHandbookWindowController::visiblePageTitles() const
{
    QStringList titles;
    if (!pageOutlineView)
        return titles;
    for (const QModelIndex& item : pageItems()) {
        // Hiding a heading doesn't change the hidden state of its child rows, so the parent has to
        // be checked too.
        if (!pageOutlineView->isRowHidden(item.row(), item.parent())
            && !(item.parent().isValid() && pageOutlineView->isRowHidden(item.parent().row(), QModelIndex())))
            titles.append(m_pages[std::size_t(pageOfItem(item))].title);
    }
    return titles;
}

QString QXHandbookWindowController::currentPageTitle() const
{
    return m_shownPage >= 0 ? m_pages[std::size_t(m_shownPage)].title : QString();
}

void QXHandbookWindowController::declareBindings(platform::FormBindings& bindings)
{
    bindings.outlet(QStringLiteral("searchField"), searchField);
    bindings.outlet(QStringLiteral("pageOutlineView"), pageOutlineView);
    bindings.outlet(QStringLiteral("pageTextView"), pageTextView);
}
