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
    void pushBackCustomItem(const std::shared_ptr<Widget>& item);
    void insertCustomItem(const std::shared_ptr<Widget>& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    const std::vector<std::shared_ptr<Widget>>& getItems() const { return _items; }
    Widget* getItem(std::size_t index) const { return index < _items.size() ? _items[index].get() : nullptr; }
    // The item's place, or -1.
    int getIndex(const Widget* item) const;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    // Lays the items out again (after an item changed size).
    void doLayout();

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void cloneChildren(Widget& copy) const override;
    void onSizeChanged() override;

private:
    std::vector<std::shared_ptr<Widget>> _items;
    float _margin = 0.0f;
};

}  // namespace eng::ui
