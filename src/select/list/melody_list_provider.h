/*
 * Passes the handler's lists on and keeps one list of its own, the result of the last Filter.
 * InitializeAsync has to finish first and Filter has to be called after it, or
 * FilterMelodyAttributes stays empty.
 */
#pragma once

#include "select/list/melody_attribute_handler.h"
#include "select/list/melody_filter.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// The scene's way to its songs: the whole list, and the list as last filtered. Both are empty until it is initialised.
class MelodyListProvider : public Component {
 public:
  Task<> InitializeAsync() { return _melodyAttributeHandler.SetupMelodySelectAttributeAsync(); }

  // Starts from the selectable songs, not from the last result, so a looser filter brings songs
  // back. A reference taken from FilterMelodyAttributes shows the new content afterwards.
  void Filter(const FilterAttribute& filter) {
    _filterMelodyAttributes = MelodyFilter::Filter(_melodyAttributeHandler.GetMelodySelectAttributes(), filter);
  }

  const MelodyList& AllMelodyAttributes() const { return _melodyAttributeHandler.AllMelodyAttributes(); }
  const MelodyList& FilterMelodyAttributes() const { return _filterMelodyAttributes; }
  bool HasFilterMelodyAttribute() const { return !_filterMelodyAttributes.empty(); }

  const MelodyList& SubscriptionMelodyAttributes() const {
    return _melodyAttributeHandler.GetSubscriptionMelodyAttributes();
  }
  bool HasSubscriptionMelodyAttribute() const { return !SubscriptionMelodyAttributes().empty(); }
  // The result is returned and not kept, so the scene's own filtered list is untouched.
  MelodyList GetFilterSubscriptionMelodyAttributes(const FilterAttribute& filter) const {
    return MelodyFilter::Filter(SubscriptionMelodyAttributes(), filter);
  }

  bool HasExpiredMelody() const { return _melodyAttributeHandler.HasExpiredMelody(); }
  std::vector<std::string> ExpiredMelodyTitles() const { return _melodyAttributeHandler.ExpiredMelodyTitles(); }

 private:
  MelodyAttributeHandler _melodyAttributeHandler;
  MelodyList _filterMelodyAttributes;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
