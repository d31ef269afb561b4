/*
 * Builds one difficulty's stages as nested nodes, joins them with lines and reacts to taps. Create
 * walks the stages depth first from the root and hangs a child's node under its parent's, so a
 * panel's position is an offset from its parent. The depth it returns feeds UpdateContentsSize,
 * which CreateItem does not call itself. Taps arrive in SelectTarget, which first centres a stage
 * and on a repeat downloads it for the details window or explains the lock.
 */
#include "events/map/binary_tree_item_handler.h"

#include <cmath>

#include "content/event/kelmo_event_texture_loader.h"
#include "content/song/melody_attribute_cache.h"
#include "events/map/event_melody_lock_dialog.h"
#include "framework/dialog/dialog_handler.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect {

Task<> BinaryTreeItemHandler::CreateItem(std::string eventId, std::vector<Stage> datas, bool isSimple) {
  _datas = std::move(datas);
  _isVertical = isSimple;
  _scrollRect->SetAxes(true, !isSimple);
  _contentPanel->DestroyChildren();
  _items.clear();
  _stageId = NoStage;
  _scaler->ZoomIn();
  _worldPanel->SetPosition({});
  // The list must not be empty, since at(0) throws, and its first stage becomes the root.
  _depth = Create(_datas.at(0), 0, 0, 0, nullptr);

  KelmoEventTextureLoader loader(eventId);
  co_await loader.BindRequestAsync();
  // Walks a copy, because another CreateItem may clear _items while a load is suspended.
  for (const auto& panel : std::vector(_items)) co_await panel->LoadTitleTextureAsync(&loader);
}

void BinaryTreeItemHandler::SetItemData(std::vector<Stage> datas) {
  _datas = std::move(datas);
  for (const auto& panel : _items) {
    // A panel whose stage is not in the new list keeps its old record. The parent is passed on
    // unchanged.
    if (const Stage stage = FindStage(panel->Data()->StageId)) panel->SetItem(stage, panel->Parent());
  }
}

Stage BinaryTreeItemHandler::FindStage(int id) const {
  const auto found = std::ranges::find(_datas, id, &CollaboEventMelodyData::StageId);
  return found == _datas.end() ? nullptr : *found;
}

int BinaryTreeItemHandler::Create(const Stage& stage, int depth, int order, int max, Ref<EventMelodyItemPanel> parent) {
  EventMelodyItemPanel& panel = CreatePanel(stage, parent);
  const int count = static_cast<int>(stage->NextStages.size());
  int levels = depth + 1;
  for (int next = 0; next < count; ++next) {
    // Children come before this panel is placed, since its spread depends on the levels they
    // return.
    levels = Create(FindStage(stage->NextStages[next]), depth + 1, next, count, panel);
  }
  panel.GetNode().SetPosition(GetPanelPosition(order, max, levels, depth));
  if (parent) CreatorLine(panel);
  return levels;
}

EventMelodyItemPanel& BinaryTreeItemHandler::CreatePanel(const Stage& stage, Ref<EventMelodyItemPanel> parent) {
  Node& node = (parent ? parent->GetNode() : *_contentPanel).AddChild("Stage");
  EventMelodyItemPanel& panel = EventMelodyItemPanel::Build(node, PanelSize());
  panel.SetItem(stage, parent);
  // Captures the id rather than the stage, so that a tap after SetItemData finds the newer record.
  panel.OnClickObservable().Subscribe(*this, [this, id = stage->StageId] {
    SoundPlayer::PlayOK();
    SelectTarget(id, true);
  });
  _items.emplace_back(panel);
  return panel;
}

// For horizontal panels SpaceY is (130 + 126) / 2 = 128. Two leaves that fork at depth 1 have
// levels 2 and sit at 128 and -128. With one more level below them levels is 3, and the offsets
// become 256 and -256.
Vec2 BinaryTreeItemHandler::GetPanelPosition(int order, int max, int levels, int depth) const {
  if (depth == 0) return {};
  if (max == 1) return {SpaceX(), 0};
  // Each level below a fork doubles the room that its two branches need.
  const float spread = std::ldexp(SpaceY(), levels - depth - 1);
  if (order == 0) return {SpaceX(), spread};
  return order == max - 1 ? Vec2{SpaceX(), -spread} : Vec2{};
}

void BinaryTreeItemHandler::CreatorLine(const EventMelodyItemPanel& panel) {
  Node& node = panel.Parent()->GetNode().AddChild("Line");
  // Two branches share their first arm, and the open one is to show.
  if (!panel.IsOpen()) node.SetAsFirstSibling();
  const Vec2 offset = panel.GetNode().Position();
  // Only the gap is bridged: 877 - 525 = 352 for horizontal panels. The offset is read from the
  // node, so the panel must be placed first.
  LineCreator::Build(node).Create(offset.x - PanelSize().x, offset.y, panel.IsOpen());
}

float BinaryTreeItemHandler::TreeHeight() const {
  // Three full levels give 256 * 4 - 126 = 898, which is four panels of 130 and three gaps of 126.
  if (!_isVertical) return std::ldexp(2 * SpaceY(), _depth - 1) - PanelSpace.y;
  // Upright panels form a row. Room for forks that are not there would shrink the view of the whole to nothing.
  float reach = 0;
  for (const auto& panel : _items) reach = std::max(reach, std::abs(panel->PositionInTree().y));
  return 2 * reach + PanelSize().y;
}

void BinaryTreeItemHandler::UpdateContentsSize() {
  const Vec2 tree{SpaceX() * _depth - PanelSpace.x, TreeHeight()};
  const Vec2 margins = GetNode().Size() - PanelSize();
  // Half the margin on the left centres the root while the world is at zero. The full margins let
  // panels at the tree's edges be centred too.
  _contentPanel->SetPosition({margins.x / 2, 0}).SetSize(tree);
  _worldPanel->SetSize(tree + margins);
  _scaler->SetTreeSize(tree);
}

Task<> BinaryTreeItemHandler::ShowFirstView() {
  UpdateContentsSize();
  co_await NextFrame();
  UpdateContentsSize();
  // A stage selected during that frame, as MoveTarget may do, keeps its close view.
  if (_stageId == NoStage) _scaler->ZoomOut();
}

void BinaryTreeItemHandler::Reset() {
  _stageId = NoStage;
  _scaler->ZoomOut();
}

void BinaryTreeItemHandler::SelectTarget(int id, bool isShowDetails) {
  const auto found = std::ranges::find(_items, id, [](const auto& panel) { return panel->Data()->StageId; });
  if (found == _items.end()) return;
  const EventMelodyItemPanel& panel = **found;
  // Must be read before ZoomIn and the new _stageId change the answer. In the whole view a tap
  // only centres, even on the stage selected last.
  const bool isRepeat = isShowDetails && !_scaler->IsZoomOut() && _stageId == id;

  _scaler->ZoomIn();
  // The world moves against the panel: one at (877, 128) needs the world at (-877, -128).
  _worldPanel->SetPosition(panel.PositionInTree() * -1);
  StoreTargetStage(panel.Data()->EventId, id);
  if (!isRepeat) {
    _stageId = id;
  } else if (panel.IsOpen()) {
    Start(MelodyDownload(panel.Data()));
  } else {
    ShowMelodyLockDialog(panel.Parent() ? panel.Parent()->Data() : nullptr);
  }
}

Task<> BinaryTreeItemHandler::MelodyDownload(Stage stage) {
  co_await _melodyDownloader->DownloadTo(stage->Id, stage->FileSize);
  if (_melodyDownloader->IsPeriod()) {
    ShowEventPeriodDialog();
  } else if (_melodyDownloader->IsError()) {
    DialogHandler::ShowOKErrorDialog(NetworkConstant::NetworkErrorMessage);
  } else {
    _detailsPanel->SetUp(MelodyAttributeCache::Instance().GetMelodyAttribute(stage->Id), stage, "", _isVertical);
  }
}

// Without a parent the dialog gets neither names nor a target. Of several targets only the first
// is shown.
void BinaryTreeItemHandler::ShowMelodyLockDialog(const Stage& parent) {
  Dialog::EventMelodyLockParameter parameter("未開放ステージ", "以下のステージをクリアで開放", {});
  if (parent) parameter.Names = {parent->StageName};
  if (parent && !parent->Targets.empty()) parameter.ClearTarget = parent->Targets.front();
  NoticeDialogDriver::Instance().Show(parameter, Dialog::EventMelodyLockDialog::Build);
}

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect
