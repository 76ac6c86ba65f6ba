#pragma once

// Which text a panel shows; PaintPanelText draws by it.
enum PanelKind : int {
    PanelScripture = 0,
    PanelComment = 1,
};
