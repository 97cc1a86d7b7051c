/*
 * Shows the session history from records kept in memory, so turning a page needs no new request.
 * drawPage reads the body into records_, draws the frame, the headers and a fixed set of empty
 * labels, adds a button per page and ends with showPage(0). showPage finds those labels again by
 * tag and only changes their texts, so it depends on drawPage having run.
 */
#include "mini/PopupInfoBaucua.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "ui/GMButtonFrame.h"

namespace {

// Index c is the same column here, in the headers, in kTagBases and in the texts of showPage.
constexpr float kXs[6] = {100, 270, 450, 600, 760, 880};

// Accepts exactly one character from '1' to '6': "3" gives index 2, "Tom", while "0", "12" and an
// empty piece give null.
const char* faceName(const std::string& id) {
  static const char* const kFaces[] = {"Bau", "Cua", "Tom", "Ca", "Ga", "Huou"};
  if (id.size() != 1 || id[0] < '1' || id[0] > '6') return nullptr;
  return kFaces[id[0] - '1'];
}

}  // namespace

PopupInfoBaucua* PopupInfoBaucua::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupInfoBaucua();
  return engine::autoreleaseOrDelete(popup, popup && popup->initPopup());
}

std::string PopupInfoBaucua::convertNameById(const std::string& ids) {
  std::string names;
  for (const std::string& piece : GMCommon::splitString(ids, ","))
    if (const char* name = faceName(piece)) names += std::string(name) + ",";
  // Each name was added with a comma, so the last one is taken off: "1,9,3" builds "Bau,Tom," and
  // returns "Bau,Tom". The test is needed because pop_back on an empty string is undefined.
  if (!names.empty()) names.pop_back();
  return names;
}

bool PopupInfoBaucua::drawPage(const std::string& body) {
  auto rows = MiniListPages::readInfoPlayers(body);
  // Leaves before records_ is replaced, so a body that can't be read keeps the records already
  // held.
  if (!rows) return false;
  records_ = std::move(*rows);
  GMCommon* common = GMCommon::getInstance();
  drawTabs();
  drawGrid({{50, 850}, {150, 610}, {390, 500}, {500, 300}, {700, 170}, {830, 50}});
  const std::vector<std::string>& own = getLayout().headers;
  // The layout's own headers are used only when there are exactly six, one per column; any other
  // number falls back to the translated texts.
  if (own.size() == 6) {
    for (int c = 0; c < 6; ++c) addLabel(own[static_cast<size_t>(c)], kFontSystem2Medium, 22, kXs[c], getLayout().headerY);
  } else {
    addLabel(common->getStringforKey("baucua_phien"), kFontSystem2Medium, 22, kXs[0], getLayout().headerY);
    addLabel(common->getStringforKey("baucua_thoigian"), kFontSystem2Medium, 20, kXs[1], getLayout().headerY, {250, 100});
    addLabel(common->getStringforKey("baucua_phong"), kFontSystem2Medium, 22, kXs[2], getLayout().headerY);
    addLabel(common->getStringforKey("baucua_ketqua"), kFontSystem2Medium, 22, kXs[3], getLayout().headerY);
    addLabel(common->getStringforKey("baucua_dat"), kFontSystem2Medium, 22, kXs[4], getLayout().headerY);
    addLabel(common->getStringforKey("baucua_nhan"), kFontSystem2Medium, 22, kXs[5], getLayout().headerY);
  }
  // Sixty row slots, made empty once; pages only change their texts.
  for (int j = 1; j <= MiniListPages::kRowsPerPage; ++j)
    for (int c = 0; c < 6; ++c)
      addLabel("", kFontSystem2Medium, 22, kXs[c], rowY(j - 1),
               c == 1 ? engine::Size{250, 100} : engine::Size{183, 100}, kTagBases[c] + j);

  pageCount_ = MiniListPages::pageCount(records_.size());
  if (pageCount_ > 1) {
    const engine::Size size = getBoundingBox().size;
    const std::string& other = getLayout().pageFrame;
    const std::string& current = getLayout().currentPageFrame;
    for (int p = 0; p < pageCount_; ++p) {
      // Page 0 is shown first, so its button starts with the two pictures exchanged.
      const std::string& normal = p == 0 ? current : other;
      const std::string& pressed = p == 0 ? other : current;
      GMButtonFrame* button = GMButtonFrame::create(sheetKey(), normal, sheetKey(), pressed);
      if (!button) continue;
      // The tag is the page number, by which showPage finds the button again.
      button->setTag(p);
      button->setScale(getLayout().pageButtonScale);
      button->setPosition({size.width / 2 - 80 + 80.f * static_cast<float>(p), size.height - getLayout().pageButtonsDepth});
      button->addTouchEventListener([this, p](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) showPage(p);
      });
      addChild(button);
    }
  }
  showPage(0);
  return true;
}

void PopupInfoBaucua::showPage(int page) {
  // Before the first successful drawPage pageCount_ is 0, so every page is refused.
  if (page < 0 || page >= pageCount_) return;
  if (pageCount_ > 1) {
    const std::string& other = getLayout().pageFrame;
    const std::string& current = getLayout().currentPageFrame;
    for (int p = 0; p < pageCount_; ++p)
      if (auto* button = dynamic_cast<GMButtonFrame*>(getChildByTag(p)))
        button->loadFrameTextureNormal(sheetKey(), p == page ? current : other);
  }
  for (int i = 0; i < MiniListPages::kRowsPerPage; ++i) {
    // With ten rows a page, slot 3 of page 2 is record 2 * 10 + 3 = 23.
    const size_t index = static_cast<size_t>(page) * MiniListPages::kRowsPerPage + static_cast<size_t>(i);
    const bool has = index < records_.size();
    std::string texts[6];
    if (has) {
      const InfoPlayerBaucua& r = records_[index];
      texts[0] = std::to_string(r.phien);
      texts[1] = formatdate(r.thoigian);
      texts[2] = std::to_string(r.phong);
      texts[3] = convertNameById(r.ketqua);
      texts[4] = GMCommon::addDot(r.dat);
      texts[5] = GMCommon::addDot(r.prize);
    }
    // A short last page leaves its remaining slots empty.
    for (int c = 0; c < 6; ++c)
      if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagBases[c] + i + 1))) label->setString(texts[c]);
  }
}
