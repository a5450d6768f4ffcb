// A scroll view whose content is a list of item widgets laid out one after another (top to bottom, or left to
// right) with a margin between them; the inner container grows to hold them.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace eng::ui {

class ListView : public ScrollView {
public:
    ListView() = default;
    std::string_view getClassName() const override { return "ListView"; }

    /* ITEMS */
    void pushBackCustomItem(const std::shared_ptr<Widget>& item) { insertItem(item, items().size()); }
    void insertCustomItem(const std::shared_ptr<Widget>& item, std::size_t index) { insertItem(item, index); }
    void removeItem(std::size_t index) { removeItemAt(index); }
    void removeAllItems() { removeItems(); }
    const std::vector<std::shared_ptr<Widget>>& getItems() const { return items(); }
    Widget* getItem(std::size_t index) const { return index < items().size() ? items()[index].get() : nullptr; }
    // The item's place, or -1.
    int getIndex(const Widget* item) const;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    // Lays the items out again (after an item changed size).
    void doLayout() { layoutItems(); }

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void cloneChildren(Widget& copy) const override;
    void onSizeChanged() override;
    void layoutItems() override;

private:
    float _margin = 0.0f;
};

}  // namespace eng::ui
