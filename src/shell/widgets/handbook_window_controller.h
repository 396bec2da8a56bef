// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/bundle.h"
#include "platform/widgets/auxiliary_window_controller.h"
#include "platform/widgets/form_owner.h"
#include "shell/vk_node.h"

#include <QLineEdit>
#include <QObject>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Where the handbook's pages come from: the catalogue the main window shows (its categories and
// their tools, each with its description), the welcome text, and the description in front of the
// user (a tool's, or the welcome text while the catalogue shows).
struct QXHandbookSources {
    std::function<VKNode::List()> catalogue;
    std::function<std::shared_ptr<QTextDocument>()> welcome;
    std::function<std::shared_ptr<QTextDocument>()> currentDescription;
};

// The handbook window ("Handbook"): an outline of pages (the welcome text, every tool's
// description by category, the periodic table and molar mass pages from HandbookPeriodicTable.rtf
// and HandbookMolarMass.rtf), the page chosen, and a search field that keeps only the pages
// whose title or text has a word starting with what is typed. Showing it turns to the page of the
// description in front of the user, so the Help key describes the tool in use; the other windows'
// Help key opens their own page (showTopic).
class QXHandbookWindowController : public QObject,
                                   public platform::FormOwner,
                                   public platform::AuxiliaryWindowController {
    Q_OBJECT
public:
    QXHandbookWindowController(const platform::Bundle& bundle, QXHandbookSources sources);
    ~QXHandbookWindowController() override;

    void showWindow(QObject* sender) override;

    // The pages the Help key of the other windows opens: the periodic table's and the molar mass
    // calculator's, and the welcome page at its paragraph on the settings.
    enum class Topic { PeriodicTable, MolarMass, Settings };
    void showTopic(Topic topic);
    // Null until the window was first shown (or when its form is missing).
    QWidget* window() const { return m_window.get(); }

    // Keeps the pages whose title or text holds `text` at the start of a word (ignoring case) and
    // shows the best match (a title first, then a whole word, then a word start) with the first
    // place it occurs selected; an empty text keeps every page.
    void setSearchText(const QString& text);
    // The titles of the pages the search keeps, in outline order.
    QStringList visiblePageTitles() const;
    // The title of the page shown; empty when none is.
    QString currentPageTitle() const;

    void declareBindings(platform::FormBindings& bindings) override;
    QObject* actionContext() override { return this; }

    // Outlets of the "Handbook" form.
    QLineEdit* searchField = nullptr;
    QTreeView* pageOutlineView = nullptr;
    QTextBrowser* pageTextView = nullptr;

private:
    struct Page {
        QString title;
        std::shared_ptr<QTextDocument> text;
        QString plainText;  // what the search looks in
    };

    // Loads the window on first use and brings its pages up to date; false when its form is
    // missing or lacks an outlet (the loader has said so).
    bool loadWindow();
    // Shows every page again with this one in front.
    void presentPage(int page);
    // Reads the pages afresh when the catalogue has changed since they were read.
    void updatePages();
    void addPage(QStandardItem& parent, const QString& title, std::shared_ptr<QTextDocument> text);
    std::shared_ptr<QTextDocument> bundledPage(const QString& name) const;
    void showPage(int index);
    void showText(std::unique_ptr<QTextDocument> text);
    void showPageOfItem(const QModelIndex& index);
    int pageOfItem(const QModelIndex& index) const;
    QModelIndex itemOfPage(int index) const;
    // Every page item, in outline order.
    QList<QModelIndex> pageItems() const;

    platform::Bundle m_bundle;
    QXHandbookSources m_sources;
    QStandardItemModel m_outline;
    std::vector<Page> m_pages;
    int m_catalogueSize = -1;
    int m_shownPage = -1;
    int m_periodicTablePage = -1;
    int m_molarMassPage = -1;
    // The view shows a copy: the drawer's view lays out the same description at its own width.
    std::unique_ptr<QTextDocument> m_shownText;
    // Last, so the window and its views go before the outline and the text they show.
    std::unique_ptr<QWidget> m_window;
};
