#pragma once

#include "platform/CButton.h"

// Control 1007: the fixed one-line credit for the publication whose entries
// the program shows, in three runs with the title in italics.
class CCreditStrip : public CButton {
 public:
  static constexpr const char* kFrom = "From ";
  static constexpr const char* kTitle = "Examining the Scriptures Daily ";
  static constexpr const char* kPublisher = "published by Watchtower Bible and Tract Society";

 protected:
  void OnPaint();

  DECLARE_MESSAGE_MAP()
};
