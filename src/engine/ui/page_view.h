// A horizontal pager: pages as large as the view side by side; a drag turns to the next or previous page (or
// springs back) and reports the turn once the page has settled.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace eng::ui {

class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using PageCallback = std::function<void(PageView* sender, EventType type)>;

    PageView();
    std::string_view getClassName() const override { return "PageView"; }

    /* PAGES */
    void addPage(const std::shared_ptr<Widget>& page) { insertItem(page, items().size()); }
    void insertPage(const std::shared_ptr<Widget>& page, std::size_t index) { insertItem(page, index); }
    void removePageAtIndex(std::size_t index) { removeItemAt(index); }
    void removeAllPages() { removeItems(); }
    const std::vector<std::shared_ptr<Widget>>& getPages() const { return items(); }
    std::size_t getCurrentPageIndex() const { return _current; }
    // Jumps without an animation (and without an event).
    void setCurrentPageIndex(std::size_t index);
    void scrollToPage(std::size_t index, float time = 0.3f);
    void addPageEventListener(PageCallback callback) { _onPage = std::move(callback); }

    void update(float dt) override;

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void cloneChildren(Widget& copy) const override;
    void onSizeChanged() override;
    void onDragReleased() override;
    void layoutItems() override;

private:
    float pageX(std::size_t index) const;

    std::size_t _current = 0;
    bool _turning = false;
    PageCallback _onPage;
};

}  // namespace eng::ui
