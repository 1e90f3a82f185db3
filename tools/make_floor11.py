#!/usr/bin/env python3
"""Writes content/Scenes/Floor11.tmj: a placeholder room until the floor's content lands."""
from tower_floor import placeholder

placeholder("Floor11")
