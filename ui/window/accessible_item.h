#pragma once
// What a widget that draws its items itself (a strip's actions, the
// Variables window's sentences) gives a screen reader for each of them: an
// item without a widget of its own, and the list's hold on its items.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <vector>

namespace tuvik::ui {

// Item `index` of the list that `Owner` draws: a leaf whose parent is the
// owner's interface.
template <typename Owner>
class AccessibleItem : public QAccessibleInterface {
 public:
  AccessibleItem(Owner* owner, int index) : owner_(owner), index_(index) {}
  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() != nullptr ? parent()->window() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::ListItem; }

 protected:
  Owner* owner() const { return owner_.data(); }
  int index() const { return index_; }

 private:
  QPointer<Owner> owner_;
  int index_;
};

// A list's items, made on first use and kept until the list goes: a screen
// reader holds on to them by id.
class KeptItems {
 public:
  KeptItems() = default;
  KeptItems(const KeptItems&) = delete;
  KeptItems& operator=(const KeptItems&) = delete;
  ~KeptItems() {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  // Item `index` (from 0); make(i) makes each item i not made yet up to it.
  template <typename Make>
  QAccessibleInterface* at(int index, Make make) {
    while (static_cast<int>(ids_.size()) <= index)
      ids_.push_back(QAccessible::registerAccessibleInterface(make(static_cast<int>(ids_.size()))));
    return QAccessible::accessibleInterface(ids_[static_cast<size_t>(index)]);
  }
  // Where a kept item stands, or -1.
  int indexOf(const QAccessibleInterface* item) const {
    for (size_t i = 0; i < ids_.size(); ++i)
      if (QAccessible::accessibleInterface(ids_[i]) == item) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<QAccessible::Id> ids_;
};

}  // namespace tuvik::ui
