// The catalogue loader lives here.
