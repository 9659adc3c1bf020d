// Replaced by the front end's core units.
