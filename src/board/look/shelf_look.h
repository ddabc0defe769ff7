/// What shelves look like: their bodies in the skin in use, and the locks and webs that may cover them.
#pragma once

namespace shelfwise {

class Shelf;
class ShelfSingle;

/// Adds and wires both bodies (the cabinet shows), the lock with its key point and rewarded-unlock button, and the web.
void DressShelf(Shelf& shelf);

/// The same for the dispenser, whose slot is at x = 0, with its bar and count.
void DressDispenser(ShelfSingle& shelf);

/// For a shelf that rides a belt, where its shadow would slide past the covers.
void HideWallShadow(Shelf& shelf);

}  // namespace shelfwise
